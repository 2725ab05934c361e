#include "module/sha256.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace vesmer::module {

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    // Only a broken crypto library gets here; no checksum may stand in for a wrong one.
    throw std::runtime_error("SHA-256 not available");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

}  // namespace vesmer::module
