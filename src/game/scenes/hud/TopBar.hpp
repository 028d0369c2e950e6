#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The bar along the top of the screen, with the calendar and the time controls.
struct TopBar {
  Ui bar;
  ButtonUi settings;
};

TopBar BuildTopBar(Ui hud);

}  // namespace game
