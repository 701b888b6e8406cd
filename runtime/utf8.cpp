/*
 * Filters UTF-8 text with GLib, and counts and cuts it at the bytes that start a character.
 */
#include "runtime/utf8.h"

#include <glib.h>

#include <algorithm>

namespace runtime {
namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

}  // namespace

std::string printable(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
    // GLib's error results are no Unicode characters and fail here, so one bad byte is skipped at
    // a time.
    const bool valid = g_unichar_validate(character) != 0;
    const auto length = static_cast<std::size_t>(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    if (valid && !g_unichar_iscntrl(character)) kept += text.substr(0, length);
    text.remove_prefix(length);
  }
  return kept;
}

int countCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(std::string_view text, int count) {
  // Stops at the start of character `count` + 1, so with 1, "éa" keeps both bytes of "é".
  const auto end =
      std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- <= 0; });
  return {text.begin(), end};
}

}  // namespace runtime
