#pragma once

#include "soak/trials/Trials.hpp"

namespace soak {

// Lets the monkey play past a save, then breaks off the next one `times` times by a kill and as often by a
// full disk. Each file must be left whole, old or new, and each mixture of them must continue as a game.
void BreakSaves(Trial& trial, int times);

}  // namespace soak
