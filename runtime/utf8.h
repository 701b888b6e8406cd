// Characters in UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// The text without control characters and without bytes that are no UTF-8.
std::string printable(std::string_view text);
int countCharacters(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

}  // namespace runtime
