#pragma once

#include "game/save/SaveLoadManager.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// The screen that a win or a defeat brings up over the map.
void BuildEndScreen(Ui root, SaveLoadManager& saving);

}  // namespace game
