#pragma once

#include <string>

namespace core {

// The return addresses above the caller, innermost first, one a line: the module, the offset in it, and the
// function's name where the module exports it. Offsets do not move from run to run of one build, so the text
// tells two places apart and can be resolved against that build later.
std::string CallerStack(int framesToSkip = 0);

}  // namespace core
