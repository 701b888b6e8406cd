// Action Message Format, version 3: the encoding of the save file.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/bytes.h"
#include "save/value.h"

namespace save::amf3 {

/// The size of a value with every reference in it written out.
inline constexpr std::size_t kMaxBytes = 2 << 20;
/// How many values may lie one inside the other.
inline constexpr int kMaxDepth = 64;

/// Exactly one value. Nothing for input that is truncated, followed by more, too deep, too large or
/// cyclic, or that holds an externalizable object, whose end only its own class can find.
std::optional<Value> decode(platform::ByteView bytes);

/// Uses no references. Nothing for a value that decode() would refuse.
std::optional<platform::Bytes> encode(const Value& value);

}  // namespace save::amf3
