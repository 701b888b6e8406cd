// Numbers that are written as text.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// Nothing unless the whole text spells one number that a T can hold.
template <class T>
std::optional<T> numberIn(std::string_view text) {
  T number{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace platform
