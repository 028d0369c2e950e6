#pragma once

#include <map>
#include <string>

namespace soak {

// How often each thing worth reporting happened.
using Tally = std::map<std::string, int>;

}  // namespace soak
