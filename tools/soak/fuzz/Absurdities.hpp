#pragma once

#include <string>

#include "core/Random.hpp"

namespace soak {

// Changes values and leaves the text well-formed, which random bytes seldom do: numbers become extreme, and
// quoted texts become very long or trade places.
std::string WithAbsurdValues(std::string text, core::Random& random);

}  // namespace soak
