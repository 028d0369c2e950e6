#pragma once

#include <string>
#include <string_view>

namespace core {

// The digest as 64 hexadecimal digits, in capitals.
std::string Sha256(std::string_view bytes);

}  // namespace core
