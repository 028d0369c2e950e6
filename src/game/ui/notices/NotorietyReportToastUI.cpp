#include "game/ui/notices/NotorietyReportToastUI.hpp"

#include <fmt/core.h>

#include "core/Culture.hpp"
#include "game/ui/theme/Figures.hpp"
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
  const YearlyNotoriety year(shared);
  return fmt::format("{} x ({})\n{} x ({})\n\n{}\n{}%\n\n{}", labCount.Value(),
                     figure::Percent(notorietyIncreasePerLab.Value()), routeCount.Value(),
                     figure::Percent(notorietyIncreasePerRoute.Value()),
                     figure::Percent(year.fromLabs + year.fromRoutes),
                     figure::Factor(notorietyGainMult.Value()), figure::Percent(year.total));
}

}  // namespace game
