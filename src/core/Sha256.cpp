/*
 * Hashes the bytes with one OpenSSL call and prints two digits per byte, so a byte of 10 becomes
 * "0A".
 */
#include "core/Sha256.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace core {

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace core
