// The constants that the AMF3 reader and writer share.
#pragma once

#include <cstdint>

namespace save::amf3 {

enum Marker : std::uint8_t {
  kUndefined,
  kNull,
  kFalse,
  kTrue,
  kInteger,
  kDouble,
  kString,
  kXmlDocument,
  kDate,
  kArray,
  kObject,
  kXml,
  kByteArray,
  kIntVector,
  kUintVector,
  kDoubleVector,
  kObjectVector,
  kDictionary,
};

/// An integer has 29 bits, in two's complement.
inline constexpr std::int32_t kIntegerSpan = 1 << 29;
inline constexpr std::int32_t kMinInteger = -kIntegerSpan / 2;
inline constexpr std::int32_t kMaxInteger = kIntegerSpan / 2 - 1;

/// The lowest bit of a header: the value follows, and the other bits are its length. When it is
/// clear, they are the index of an earlier value.
inline constexpr std::uint32_t kInline = 1;

// The bits of an object's length.
inline constexpr std::uint32_t kInlineTraits = 1;
inline constexpr std::uint32_t kExternalizable = 2;
inline constexpr std::uint32_t kDynamic = 4;
inline constexpr int kSealedCountShift = 3;

/// Unwinds the reader or the writer; it never leaves decode() or encode().
struct Refused {};

inline void require(bool condition) {
  if (!condition) throw Refused{};
}

}  // namespace save::amf3
