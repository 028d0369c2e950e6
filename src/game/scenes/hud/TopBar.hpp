#pragma once

#include "game/ui/hud/TimeControlUI.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// The bar along the top of the screen, with the money, the news, the calendar and the time controls.
struct TopBar {
  Ui bar;
  ButtonUi settings;
  TimeControlUI& lockedWithTime;  // Its buttons are unusable while anything holds the time controls.
};

TopBar BuildTopBar(Ui hud);

}  // namespace game
