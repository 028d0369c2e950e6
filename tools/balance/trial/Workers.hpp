#pragma once

#include "balance/trial/Game.hpp"

namespace balance {

// Plays the games in `jobs` processes, since a game keeps class-wide registries. The records come in the
// order of the setups, and do not depend on the number of jobs.
std::vector<GameRecord> PlayGames(const std::vector<GameSetup>& setups, int jobs);

}  // namespace balance
