#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The traits, the upgrades bought with tokens and the chairman's card. Only the card lies where the panel of
// the selected upgrade slides in.
void BuildManagementTab(Ui tab);

}  // namespace game
