#pragma once

#include <string>
#include <typeinfo>

namespace core {

// A type's name as the source writes it: "game::Region".
std::string TypeName(const std::type_info& type);

}  // namespace core
