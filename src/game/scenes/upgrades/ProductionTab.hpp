#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The page of limits, with a chain of upgrades running out of each line that money can raise.
void BuildProductionTab(Ui tab);

}  // namespace game
