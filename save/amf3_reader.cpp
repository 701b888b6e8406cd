// Decodes AMF3 from a file that may hold anything.
#include <algorithm>
#include <bit>

#include "save/amf3.h"
#include "save/amf3_format.h"

namespace save::amf3 {
namespace {

/// No length in the input is trusted: nothing is allocated before its bytes have been read. A
/// reference is charged the full size and depth of what it stands for, so that a small file cannot
/// unfold into a huge value.
class Reader {
 public:
  explicit Reader(platform::ByteView bytes) : rest_(bytes) {}

  Value readAll() {
    Value value = readValue(1);
    require(rest_.empty());
    return value;
  }

 private:
  // An entry of a reference table. `size` is the bytes it takes with its own references written
  // out, and `levelsBelow` is how far values nest beneath it; strings and traits leave that at 0.
  template <class T>
  struct Referable {
    T value;
    std::size_t size = 0;
    int levelsBelow = 0;
  };

  Value readValue(int depth) {
    reach(depth);
    switch (const std::uint8_t marker = readByte()) {
      case kUndefined:
        return {};
      case kNull:
        return Null{};
      case kFalse:
        return false;
      case kTrue:
        return true;
      case kInteger:
        return readInteger();
      case kDouble:
        return readDouble();
      case kString:
        return readString();
      default:
        require(marker <= kDictionary);
        return readReferable(marker, depth);
    }
  }

  Value readReferable(std::uint8_t marker, int depth) {
    // The marker is already read and charged, as it is for a reference too, so the size counts
    // from the header on.
    const std::size_t sizeBefore = size_;
    const std::uint32_t header = readU29();
    if (!(header & kInline)) {
      const Referable<Value>& earlier = recall(objects_, header >> 1);
      require(earlier.value.isSet());  // One that is still being read would contain itself.
      reach(depth + earlier.levelsBelow);
      return earlier.value;
    }

    // The slot is taken before the contents are read, because indexes follow the order in which
    // values begin: a list gets 0 and a list inside it 1. Until it is filled, it marks a value
    // still being read. An index is kept, not a reference, since nested values grow the table.
    const std::size_t index = objects_.size();
    objects_.emplace_back();
    // Measures this value alone: `deepest_` restarts at its depth and gets the earlier maximum
    // back below. A list at depth 3 that holds a list with a number reaches 5, so `levelsBelow` is
    // 2, and a reference to it at depth 63 is refused, as 65 exceeds 64.
    const int deepestBefore = std::exchange(deepest_, depth);
    const std::uint32_t length = header >> 1;
    const Value value = marker == kArray    ? Value(readList(length, depth + 1))
                        : marker == kObject ? Value(readRecord(length, depth + 1))
                                            : Value(readForeign(marker, length, depth + 1));
    objects_[index] = {value, size_ - sizeBefore, deepest_ - depth};
    reach(deepestBefore);
    return value;
  }

  List readList(std::uint32_t length, int depth) {
    List list;
    readMembers(list.namedMembers(), depth);
    list.items() = readValues(length, depth);
    return list;
  }

  Record readRecord(std::uint32_t length, int depth) {
    Record record;
    // readTraits() returns a copy, as objects inside this one may add to `traits_` and move its
    // entries.
    const Traits& traits = record.traits() = readTraits(length);
    for (const std::string& name : traits.sealedNames) record.set(name, readValue(depth));
    if (traits.dynamic) readMembers(record.members(), depth);
    return record;
  }

  // Takes the header's remaining bits: 13, binary 1101, means inline traits, dynamic, one sealed
  // name. When the lowest is clear, the rest are the index of earlier traits.
  Traits readTraits(std::uint32_t bits) {
    if (!(bits & kInlineTraits)) return recall(traits_, bits >> 1).value;
    require(!(bits & kExternalizable));
    const std::size_t sizeBefore = size_;
    Traits traits{.className = readString(), .dynamic = (bits & kDynamic) != 0};
    // The names are read one at a time, so a false count merely runs out of input.
    while (traits.sealedNames.size() < bits >> kSealedCountShift) {
      traits.sealedNames.push_back(readString());
    }
    traits_.push_back({traits, size_ - sizeBefore});
    return traits;
  }

  Foreign readForeign(std::uint8_t marker, std::uint32_t length, int depth) {
    constexpr std::size_t kFlagBytes =
        1;  // "Fixed length" of a vector, "weak keys" of a dictionary.
    // `length` has at most 28 bits, so the byte counts below stay under 2^31 and cannot wrap.
    Foreign::Data data{.marker = marker, .length = length};
    switch (marker) {
      case kDate:
        data.rawBytes = take(sizeof(double));
        break;
      case kIntVector:
      case kUintVector:
        data.rawBytes = take(kFlagBytes + length * sizeof(std::uint32_t));
        break;
      case kDoubleVector:
        data.rawBytes = take(kFlagBytes + length * sizeof(double));
        break;
      case kObjectVector:
        data.rawBytes = take(kFlagBytes);
        data.elementType = readString();
        data.elements = readValues(length, depth);
        break;
      case kDictionary:
        data.rawBytes = take(kFlagBytes);
        data.elements = readValues(2 * length, depth);
        break;
      default:
        data.rawBytes = take(length);
    }
    return Foreign(std::move(data));
  }

  std::vector<Value> readValues(std::size_t count, int depth) {
    // A value takes at least one byte, so a larger count can never be met.
    require(count <= rest_.size());
    std::vector<Value> values;
    while (values.size() < count) values.push_back(readValue(depth));
    return values;
  }

  // An empty name ends the members; of a name given twice, the last value stays.
  void readMembers(Members& members, int depth) {
    for (std::string name = readString(); !name.empty(); name = readString()) {
      members.insert_or_assign(name, readValue(depth));
    }
  }

  std::string readString() {
    const std::uint32_t header = readU29();
    if (!(header & kInline)) return std::string(recall(strings_, header >> 1).value);
    const std::string_view text = take(header >> 1);
    // The format never refers to the empty string by index, so entering it would shift the indexes
    // after it. The views point into the input, which must outlive the reader.
    if (!text.empty()) strings_.push_back({text, text.size()});
    return std::string(text);
  }

  int readInteger() {
    const auto bits = static_cast<std::int32_t>(readU29());
    // The upper half of the 29-bit range is negative: 0x1FFFFFFF becomes -1.
    return bits > kMaxInteger ? bits - kIntegerSpan : bits;
  }

  double readDouble() {
    std::uint64_t bits = 0;
    for (const unsigned char byte : take(sizeof(double))) bits = bits << 8 | byte;
    return std::bit_cast<double>(bits);
  }

  /// Up to three bytes of seven bits, whose top bit says that more follows, then one of eight.
  std::uint32_t readU29() {
    // For example, 0x81 0x00 gives 1 << 7 | 0, which is 128.
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t byte = readByte();
      number = number << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return number;
    }
    return number << 8 | readByte();
  }

  std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

  platform::ByteView take(std::size_t count) {
    require(count <= rest_.size());
    charge(count);
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  // The result is valid only until the table next grows.
  template <class T>
  const Referable<T>& recall(const std::vector<Referable<T>>& table, std::size_t index) {
    require(index < table.size());
    charge(table[index].size);
    return table[index];
  }

  void charge(std::size_t bytes) {
    size_ += bytes;
    require(size_ <= kMaxBytes);
  }

  void reach(int depth) {
    require(depth <= kMaxDepth);
    deepest_ = std::max(deepest_, depth);
  }

  platform::ByteView rest_;
  std::size_t size_ = 0;
  int deepest_ = 0;
  std::vector<Referable<std::string_view>> strings_;
  std::vector<Referable<Traits>> traits_;
  std::vector<Referable<Value>> objects_;
};

}  // namespace

std::optional<Value> decode(platform::ByteView bytes) {
  try {
    return Reader(bytes).readAll();
  } catch (const Refused&) {
    return {};
  }
}

}  // namespace save::amf3
