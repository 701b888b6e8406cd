// Checks stored texts before they reach the screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace save {

/// The number of code points; nothing if the text is not valid UTF-8 or holds a NUL.
std::optional<std::size_t> countCharacters(std::string_view text);

}  // namespace save
