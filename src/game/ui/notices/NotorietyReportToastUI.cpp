#include "game/ui/notices/NotorietyReportToastUI.hpp"

#include <fmt/core.h>

#include "core/Culture.hpp"
#include "game/world/YearlyNotoriety.hpp"

namespace game {

void NotorietyReportToastUI::OnDismissButtonPressed() {
  toastGobj.SetActive(false);
  pauseHold.GiveBack();
  if (notorietyProgress.Value() > 1) {
    Owner().SetActive(false);
  }
}

void NotorietyReportToastUI::OnStart() {
  Listen(yearPassed, &NotorietyReportToastUI::DisplayNotorietyReport);
}

void NotorietyReportToastUI::DisplayNotorietyReport() {
  // A report whose object is off would hold the pause with nothing on screen to release it.
  if (notorietyProgress.Value() >= 1 || !Owner().IsActive()) {
    return;
  }
  infoText.Set(Breakdown());
  toastGobj.SetActive(true);
  pauseHold.Take();
}

std::string NotorietyReportToastUI::Breakdown() const {
  const auto percent = [](float share) { return core::FloatText(share * 100) + "%"; };
  const YearlyNotoriety year(shared);
  return fmt::format("{} x ({})\n{} x ({})\n\n{}\nx{}%\n\n{}", labCount.Value(),
                     percent(notorietyIncreasePerLab.Value()), routeCount.Value(),
                     percent(notorietyIncreasePerRoute.Value()), percent(year.fromLabs + year.fromRoutes),
                     core::FloatText(notorietyGainMult.Value()), percent(year.total));
}

}  // namespace game
