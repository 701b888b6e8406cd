/*
 * Recognises web and mail addresses by their prefix, and percent-encodes text. Both checks rest on
 * afterScheme(), whose empty result means refusal, so a bare "mailto:" is refused too.
 */
#include "platform/url.h"

#include <algorithm>

namespace platform {
namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// What follows `scheme`; empty when the address has another scheme or is not fit to pass on.
std::string_view afterScheme(std::string_view url, std::string_view scheme) {
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  if (std::ranges::any_of(url, isControl)) return {};
  // Only the address is lowered, so `scheme` must be passed in lower case. An address shorter than
  // the scheme compares unequal.
  if (!std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lowerCase)) return {};
  return url.substr(scheme.size());
}

bool startsWithHost(std::string_view rest) {
  return !rest.empty() && rest.find_first_of("/\\?#: ") != 0;
}

bool isUnreserved(char c) {
  const char lower = lowerCase(c);
  return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

bool isWebAddress(std::string_view url) {
  return startsWithHost(afterScheme(url, "http://")) ||
         startsWithHost(afterScheme(url, "https://"));
}

bool isMailAddress(std::string_view url) { return !afterScheme(url, "mailto:").empty(); }

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      // The byte 0xC3 becomes %C3, as 195 / 16 = 12 and 195 % 16 = 3. A signed char could give a
      // negative index here.
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace platform
