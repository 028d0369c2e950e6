#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// Fills `column` with the three personalities, one at a time: what each is like and what it can do.
void BuildPersonalitySelector(Ui column);

}  // namespace game
