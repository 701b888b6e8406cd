// Encodes AMF3 in its plainest form, which every reader understands.
#include <algorithm>
#include <bit>
#include <cmath>
#include <set>

#include "save/amf3.h"
#include "save/amf3_format.h"

namespace save::amf3 {
namespace {

class Writer {
 public:
  platform::Bytes writeAll(const Value& value) && {
    writeValue(value);
    return std::move(bytes_);
  }

 private:
  // Counts depth as the reader does, with the outermost value at 1, so both stop at the same
  // nesting. A refusal leaves `depth_` raised, but it ends the writer too.
  void writeValue(const Value& value) {
    require(++depth_ <= kMaxDepth);
    std::visit([this](const auto& held) { write(held); }, value.variant());
    require(bytes_.size() <= kMaxBytes);
    --depth_;
  }

  void write(Undefined) { putByte(kUndefined); }
  void write(Null) { putByte(kNull); }
  void write(bool flag) { putByte(flag ? kTrue : kFalse); }

  void write(double number) {
    // NaN and the infinities fail the range checks and fractions the last test, so they are
    // written as doubles.
    if (number >= kMinInteger && number <= kMaxInteger && number == std::trunc(number)) {
      putByte(kInteger);
      // Keeps the lowest 29 bits of the two's complement: -1 becomes 0x1FFFFFFF, which
      // readInteger() turns back.
      putU29(static_cast<std::int32_t>(number) & (kIntegerSpan - 1));
      return;
    }
    putByte(kDouble);
    const auto bits = std::bit_cast<std::uint64_t>(number);
    for (int shift = 56; shift >= 0; shift -= 8) putByte(bits >> shift);
  }

  void write(const std::string& text) {
    putByte(kString);
    putString(text);
  }

  void write(const List& list) {
    putByte(kArray);
    putLength(list.items().size());
    // readList() expects the named members before the items, and their closing empty name even
    // when there are none.
    putMembers(list.namedMembers(), {});
    for (const Value& item : list.items()) writeValue(item);
  }

  void write(const Record& record) {
    const Traits& traits = record.traits();
    const std::set<std::string_view> sealed(traits.sealedNames.begin(), traits.sealedNames.end());
    // A sealed object that the game has added a key to can only be written as a dynamic one.
    const bool dynamic =
        traits.dynamic || std::ranges::any_of(record.members(), [&](const auto& member) {
          return !sealed.contains(member.first);
        });
    putByte(kObject);
    // Two sealed names and a dynamic record give 2 << 3 | 4 | 1 = 21, and putLength() makes that
    // the header 43.
    putLength(traits.sealedNames.size() << kSealedCountShift | (dynamic ? kDynamic : 0) |
              kInlineTraits);
    putString(traits.className);
    for (const std::string& name : traits.sealedNames) putString(name);
    for (const std::string& name : traits.sealedNames) writeValue(record.get(name));
    // The sealed values are already written by position, so only the other members follow with
    // their names.
    if (dynamic) putMembers(record.members(), sealed);
  }

  void write(const Foreign& foreign) {
    const Foreign::Data& data = foreign.data();
    putByte(data.marker);
    putLength(data.length);
    bytes_ += data.rawBytes;
    // readForeign() sets an element type for object vectors alone, and expects it before the
    // elements.
    if (data.elementType) putString(*data.elementType);
    for (const Value& element : data.elements) writeValue(element);
  }

  void putMembers(const Members& members, const std::set<std::string_view>& except) {
    for (const auto& [name, value] : members) {
      if (except.contains(name)) continue;
      require(!name.empty());  // The empty name ends the members.
      putString(name);
      writeValue(value);
    }
    putString("");
  }

  void putString(std::string_view text) {
    putLength(text.size());
    bytes_ += text;
  }

  void putLength(std::size_t length) {
    // With its flag bit a length must fit in 29 bits, which leaves it 28.
    require(length <= kMaxInteger);
    putU29(static_cast<std::uint32_t>(length) << 1 | kInline);
  }

  void putU29(std::uint32_t number) {
    // A fourth byte holds eight bits, which shifts the seven-bit groups before it. In that form
    // even leading zero groups are written: 1 << 21 starts with 0x80. Shorter numbers skip them:
    // 300 becomes 0x82 0x2C.
    const bool fourBytes = number >= 1 << 21;
    const int lastBits = fourBytes ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
      if (fourBytes || number >> shift) putByte(number >> shift | 0x80);
    }
    putByte(number & ((1 << lastBits) - 1));
  }

  void putByte(std::uint64_t lowestByte) { bytes_ += static_cast<char>(lowestByte & 0xFF); }

  platform::Bytes bytes_;
  int depth_ = 0;
};

}  // namespace

std::optional<platform::Bytes> encode(const Value& value) {
  try {
    return Writer().writeAll(value);
  } catch (const Refused&) {
    return {};
  }
}

}  // namespace save::amf3
