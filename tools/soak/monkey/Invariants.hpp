#pragma once

#include "playtest/driver/Driver.hpp"
#include "soak/monkey/Screens.hpp"

// What holds between any two frames, whatever the player did. Each check throws an Error that says what
// does not.

namespace soak {

bool IsInMenu(playtest::Driver& game);
bool IsInTutorial(playtest::Driver& game);

// Every number is finite, the counters agree with the map, and the game can still be won.
void CheckWorld(playtest::Driver& game);

// Time does not run under a dialog.
void CheckPause(playtest::Driver& game, std::span<const KnownScreen* const> shown);

// Draws a frame, and finds everything in it at a finite place.
void CheckDrawing(playtest::Driver& game);

}  // namespace soak
