// Characters in UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Well-formed, and without a NUL.
bool isUtf8(std::string_view text);
/// The text without control characters and without bytes that are no UTF-8.
std::string printable(std::string_view text);
int countCharacters(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

}  // namespace platform
