#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// Makes the scene under `root` come up out of ink.
void FadeInScene(Ui root);

}  // namespace game
