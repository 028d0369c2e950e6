#pragma once

#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Bill.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// Stops the game at each new year, until capture begins, to show how the year's notoriety was made up.
class NotorietyReportToastUI final : public GameComponent {
 public:
  NotorietyReportToastUI(Object& owner, Object& toastGobj, Bill& infoText)
      : GameComponent(owner), toastGobj(toastGobj), infoText(infoText) {}

  void OnDismissButtonPressed();

 private:
  void OnStart() override;

  void DisplayNotorietyReport();
  std::string Breakdown() const;

  FloatVariable& notorietyIncreasePerLab = shared.notorietyIncreasePerLab;
  FloatVariable& notorietyProgress = shared.notorietyProgress;
  FloatVariable& notorietyIncreasePerRoute = shared.notorietyIncreasePerRoute;
  FloatVariable& notorietyGainMult = shared.notorietyGainMult;
  IntVariable& labCount = shared.labCount;
  IntVariable& routeCount = shared.routeCount;
  VoidEvent& yearPassed = shared.yearPassed;
  BoolVariable& reportOpen = shared.notorietyReportOpen;

  Object& toastGobj;
  Bill& infoText;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
