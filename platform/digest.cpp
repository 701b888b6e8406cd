/*
 * Wraps two libsodium jobs over byte views: hashing a whole buffer to hex text, and checking an
 * Ed25519 signature against a key given as hex. Neither keeps any state between calls.
 */
#include "platform/digest.h"

#include <sodium.h>

#include <array>

namespace platform {
namespace {

const unsigned char* unsignedData(ByteView bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

std::string sha256Hex(ByteView content) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), unsignedData(content), content.size());
  // Two digits for each of the 32 bytes, and one more for the terminating zero that sodium_bin2hex
  // writes: 65 in all.
  std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

bool verifyEd25519(ByteView content, ByteView signature, std::string_view publicKeyHex) {
  std::array<unsigned char, crypto_sign_ed25519_PUBLICKEYBYTES> key{};
  // The calls below take the signature and the key as bare pointers, so their lengths have to be
  // settled here.
  if (publicKeyHex.size() != 2 * key.size() || signature.size() != crypto_sign_ed25519_BYTES) {
    return false;
  }
  // sodium_init returns 1 when the library is already initialised, so repeated calls are fine. The
  // decoding fails on the first character that is not a hex digit.
  return sodium_init() >= 0 &&
         sodium_hex2bin(key.data(), key.size(), publicKeyHex.data(), publicKeyHex.size(), nullptr,
                        nullptr, nullptr) == 0 &&
         crypto_sign_ed25519_verify_detached(unsignedData(signature), unsignedData(content),
                                             content.size(), key.data()) == 0;
}

}  // namespace platform
