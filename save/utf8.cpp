/*
 * Walks through a text one encoded code point at a time, and gives up at the first malformed one.
 */
#include "save/utf8.h"

#include <array>
#include <bit>

namespace save {

std::optional<std::size_t> countCharacters(std::string_view text) {
  // By the length of the encoding: anything smaller is NUL or has a shorter form.
  constexpr std::array<char32_t, 5> kSmallest{0, 1, 0x80, 0x800, 0x10000};
  std::size_t count = 0;
  for (; !text.empty(); ++count) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, 2 to 4 for longer forms. A single one
    // marks a continuation byte, which cannot come first.
    const std::size_t ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length >= kSmallest.size() || length > text.size()) return {};

    // The bytes C3 A9 leave 3 from the lead, and 3 << 6 | 0x29 makes 0xE9.
    char32_t code = lead & (0x7F >> ones);
    for (const unsigned char next : text.substr(1, length - 1)) {
      if (std::countl_one(next) != 1) return {};
      code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Three bytes can spell a surrogate and four can pass 0x10FFFF, and UTF-8 allows neither.
    if (code < kSmallest[length] || code > 0x10FFFF || surrogate) return {};
    text.remove_prefix(length);
  }
  return count;
}

}  // namespace save
