#pragma once

#include "balance/trial/Trial.hpp"

namespace balance {

// One line, with its figure, for each target that the trial misses and each fault met in a game.
std::vector<std::string> MissedTargets(const Trial& trial);

}  // namespace balance
