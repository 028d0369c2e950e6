#pragma once

#include "game/ui/hud/TimeControlUI.hpp"
#include "game/ui/hud/TimePanelUI.hpp"
#include "game/ui/theme/Ui.hpp"
#include "game/world/TimeManager.hpp"

namespace game {

// The calendar and the three time buttons, which the scene's time manager and calendar drive.
struct TimeButtonsUi {
  TimePanelUI& panel;
  ButtonUi pause;
  ButtonUi play;
  ButtonUi fast;

  void Control(TimeManager& time) const;
};

// The bar along the top of the screen, with the money, the news, the calendar and the time controls.
struct TopBar {
  Ui bar;
  ButtonUi settings;
  TimeButtonsUi time;
  TimeControlUI& lockedWithTime;  // Its buttons are unusable while anything holds the time controls.
};

TopBar BuildTopBar(Ui hud);

}  // namespace game
