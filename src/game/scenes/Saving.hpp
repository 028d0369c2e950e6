#pragma once

#include "game/save/SaveLoadManager.hpp"

namespace game {

// The save manager of a scene in which the game is played, with all four stages.
SaveLoadManager& BuildSaving(Object& parent);

}  // namespace game
