// Checking and composing addresses.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// An absolute http or https address with a host, and without control characters.
bool isWebAddress(std::string_view url);
bool isMailAddress(std::string_view url);

/// Escapes every byte but the unreserved characters of RFC 3986.
std::string percentEncode(std::string_view text);

}  // namespace platform
