#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace platform {
namespace {

struct Character {
  char32_t code;
  std::size_t bytes;
};

bool startsCharacter(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) != 1; }

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

/// The first character of a text that is not empty, unless it is malformed or NUL.
std::optional<Character> decodeFirst(std::string_view text) {
  // By the length of the encoding: anything smaller is NUL or has a shorter form.
  constexpr std::array<char32_t, 5> kSmallest{0, 1, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t ones = std::countl_one(lead);
  const std::size_t bytes = ones == 0 ? 1 : ones;
  if (ones == 1 || bytes >= kSmallest.size() || bytes > text.size()) return {};

  char32_t code = lead & (0x7F >> ones);
  for (const char next : text.substr(1, bytes - 1)) {
    if (startsCharacter(next)) return {};
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[bytes] || code > 0x10FFFF || surrogate) return {};
  return Character{code, bytes};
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
    text.remove_prefix(character ? character->bytes : 1);
  }
  return kept;
}

int countCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(std::string_view text, int count) {
  const auto end =
      std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- <= 0; });
  return {text.begin(), end};
}

}  // namespace platform
