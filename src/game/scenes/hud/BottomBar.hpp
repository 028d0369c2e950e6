#pragma once

#include "game/scenes/hud/TopBar.hpp"

namespace game {

// The bar along the bottom of the screen: the gauges, the tokens, the laboratories and the way to the
// upgrades. Its left end is kept free for the chairman.
void BuildBottomBar(Ui hud, const TopBar& topBar);

}  // namespace game
