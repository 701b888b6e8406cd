/*
 * Validates, filters and cuts UTF-8 text. decodeFirst() reads one code point strictly, and
 * isUtf8() and printable() step through a text with it. charactersOf() adds Pango's cursor
 * positions to list the byte offset at which each visible character ends, and counting, cutting
 * and erasing work from that list. Malformed text never reaches Pango: it is split before each
 * byte that is not a continuation byte.
 */
#include "platform/utf8.h"

#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Character {
  char32_t code;
  std::size_t bytes;
};

// A continuation byte is 10xxxxxx, with exactly one leading one bit. Any other byte counts as a
// start, even one that is not valid UTF-8.
bool startsCharacter(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) != 1; }

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

/// The first character of a text that is not empty, unless it is malformed or NUL.
std::optional<Character> decodeFirst(std::string_view text) {
  // By the length of the encoding: anything smaller is NUL or has a shorter form.
  constexpr std::array<char32_t, 5> kSmallest{0, 1, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t ones = std::countl_one(lead);
  const std::size_t bytes = ones == 0 ? 1 : ones;
  // Refuses a continuation byte in front, a lead byte that announces five or more bytes, and a
  // text that ends inside its character.
  if (ones == 1 || bytes >= kSmallest.size() || bytes > text.size()) return {};

  // The mask drops the length bits. For 0xC3 0xA9, ones is 2 and the mask 0x1F, which leaves 3;
  // then 3 << 6 | 0x29 gives 0xE9.
  char32_t code = lead & (0x7F >> ones);
  for (const char next : text.substr(1, bytes - 1)) {
    if (startsCharacter(next)) return {};
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[bytes] || code > 0x10FFFF || surrogate) return {};
  return Character{code, bytes};
}

/// Where each character of a text ends, in bytes.
struct Characters {
  std::vector<std::size_t> ends;
  /// A backspace at the end takes only the last code point.
  bool erasedByCodePoint = false;
};

Characters charactersOf(std::string_view text) {
  Characters characters;
  if (!isUtf8(text)) {
    for (std::size_t end = 1; end <= text.size(); ++end) {
      if (end == text.size() || startsCharacter(text[end])) characters.ends.push_back(end);
    }
    return characters;
  }
  // Pango puts its cursor positions between grapheme clusters.
  const auto codePoints = std::ranges::count_if(text, startsCharacter);
  // One entry more than there are code points: Pango describes the position before each of them
  // and the one after the last. This also keeps back() valid for an empty text.
  std::vector<PangoLogAttr> attributes(codePoints + 1);
  pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                      attributes.data(), static_cast<int>(attributes.size()));
  std::size_t end = 0;
  for (std::size_t position = 1; position < attributes.size(); ++position) {
    // The optional holds a value here, because isUtf8() has accepted the whole text.
    end += decodeFirst(text.substr(end))->bytes;
    if (attributes[position].is_cursor_position || end == text.size()) {
      characters.ends.push_back(end);
    }
  }
  characters.erasedByCodePoint = attributes.back().backspace_deletes_character;
  return characters;
}

}  // namespace

bool isUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto character = decodeFirst(text);
    if (!character) return false;
    text.remove_prefix(character->bytes);
  }
  return true;
}

std::string printable(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const auto character = decodeFirst(text);
    if (character && !isControl(character->code)) kept += text.substr(0, character->bytes);
    // After a malformed start only one byte is dropped, so decoding picks up again at the next
    // good character.
    text.remove_prefix(character ? character->bytes : 1);
  }
  return kept;
}

int countCharacters(std::string_view text) {
  return static_cast<int>(charactersOf(text).ends.size());
}

std::string firstCharacters(std::string_view text, int count) {
  const auto ends = charactersOf(text).ends;
  if (count <= 0) return {};
  return std::string(
      text.substr(0, std::cmp_less(count, ends.size()) ? ends[count - 1] : text.size()));
}

std::string erasedBackwards(std::string_view text) {
  const Characters characters = charactersOf(text);
  if (characters.ends.empty()) return {};
  if (characters.erasedByCodePoint) {
    const auto last = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    // `last` is a reverse iterator, so the distance to rend() less 1 is the offset of the start
    // byte: for "ab" it is 2 - 1 = 1, which leaves "a".
    return std::string(text.substr(0, text.rend() - last - 1));
  }
  const auto& ends = characters.ends;
  return std::string(text.substr(0, ends.size() > 1 ? ends[ends.size() - 2] : 0));
}

}  // namespace platform
