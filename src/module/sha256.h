#pragma once

#include <string>
#include <string_view>

namespace vesmer::module {

// The SHA-256 digest of `text` as 64 lower-case hexadecimal digits. A crypto library that
// cannot compute it stops the program: no input can cause that.
std::string Sha256Hex(std::string_view text);

}  // namespace vesmer::module
