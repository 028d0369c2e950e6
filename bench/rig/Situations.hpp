#pragma once

#include "game/world/Region.hpp"
#include "playtest/driver/Driver.hpp"

namespace bench {

// From the menu to the paused map of a new game, in which no event comes unasked.
void StartNewGame(playtest::Driver& game);

// Three laboratories with five long routes each.
void BuildEmpire(game::Shared& shared, const std::vector<game::Region*>& regions);

// From the menu to that empire at work, with the panel of one of its laboratories open.
void StartBusiestMap(playtest::Driver& game);

void OpenEvent(playtest::Driver& game);

}  // namespace bench
