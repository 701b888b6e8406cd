// Integrity checks of what comes from a server.
#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

/// 64 lower-case hex digits.
std::string sha256Hex(ByteView content);

/// Checks a detached signature of 64 raw bytes against a public key of 64 hex digits. A key or a
/// signature of any other form fails.
bool verifyEd25519(ByteView content, ByteView signature, std::string_view publicKeyHex);

}  // namespace platform
