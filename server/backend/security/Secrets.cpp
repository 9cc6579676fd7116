/*
 * Draws random bytes from OpenSSL and shapes them into ids and tokens, and hashes and compares
 * tokens. RandomBytes and Hex do the shared work; a failing generator or digest throws, so no
 * caller goes on with predictable bytes or an empty hash.
 */
#include "security/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace backend::security {
namespace {

template <std::size_t N>
std::array<unsigned char, N> RandomBytes() {
  std::array<unsigned char, N> bytes{};
  // The array starts as zeros, so ignoring a failure would hand out a constant value.
  if (RAND_bytes(bytes.data(), static_cast<int>(N)) != 1) throw std::runtime_error("no random bytes");
  return bytes;
}

std::string Hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first: the byte 0xAF becomes "af".
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 15]);
  }
  return out;
}

}  // namespace

std::string NewUuid() {
  auto bytes = RandomBytes<16>();
  // Byte 6 carries the version in its high half: 0xAB becomes 0x4B.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  // The top two bits of byte 8 become 10, the standard variant: 0xFF becomes 0xBF.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  std::string hex = Hex(bytes.data(), bytes.size());
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

std::string NewDeviceToken() {
  auto bytes = RandomBytes<32>();
  return Hex(bytes.data(), bytes.size());
}

std::int32_t NewPositiveId() {
  for (;;) {
    auto bytes = RandomBytes<4>();
    // Clearing the top bit keeps the value in the positive range of int32_t.
    std::uint32_t value = (std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                           std::uint32_t{bytes[2]} << 8 | bytes[3]) & 0x7fffffffu;
    // Draws again on zero, which 00000000 and 80000000 both give after the mask.
    if (value != 0) return static_cast<std::int32_t>(value);
  }
}

std::string HashToken(std::string_view token) {
  // Fetched once: a digest named for each call is looked up again each
  // time, and every signed-in request hashes its token.
  static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!sha256 || EVP_Digest(token.data(), token.size(), digest, &size, sha256, nullptr) != 1) {
    throw std::runtime_error("cannot hash");
  }
  // SHA-256 fills 32 bytes, so the result has 64 digits.
  return Hex(digest, size);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads a.size() bytes from both, so the lengths must be equal first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend::security
