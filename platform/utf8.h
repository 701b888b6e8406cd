// Characters in UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Well-formed, and without a NUL.
bool isUtf8(std::string_view text);
/// The text without control characters and without bytes that are no UTF-8.
std::string printable(std::string_view text);

// A character here is what a reader sees as one: a letter with its accents, a joined emoji, a
// Devanagari letter with its vowel sign. These never cut one in two. Text that is no UTF-8 counts
// by code points.

int countCharacters(std::string_view text);
std::string firstCharacters(std::string_view text, int count);
/// What a backspace leaves: the text without its last character, or, in scripts that are typed and
/// erased a sign at a time (such as Devanagari), without the last code point of that character.
std::string erasedBackwards(std::string_view text);

}  // namespace platform
