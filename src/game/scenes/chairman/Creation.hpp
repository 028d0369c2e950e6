#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The screen that covers a new game until its chairman is made, and is then destroyed.
engine::Object& BuildCreation(Ui root);

}  // namespace game
