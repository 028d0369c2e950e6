#include "game/ui/notices/NotorietyReportToastUI.hpp"

#include <fmt/core.h>

#include "game/state/Figures.hpp"
#include "game/world/YearlyNotoriety.hpp"

namespace game {

void NotorietyReportToastUI::OnDismissButtonPressed() {
  toastGobj.SetActive(false);
  reportOpen.Set(false);
  pauseHold.GiveBack();
  if (notorietyProgress.Value() > 1) {
    Owner().SetActive(false);
  }
}

void NotorietyReportToastUI::OnStart() {
  Listen(yearPassed, &NotorietyReportToastUI::DisplayNotorietyReport);
  // A report that was open when the game was left is shown again.
  if (reportOpen.Value()) {
    DisplayNotorietyReport();
  }
}

void NotorietyReportToastUI::DisplayNotorietyReport() {
  // A report whose object is off would hold the pause with nothing on screen to release it.
  if (notorietyProgress.Value() >= 1 || !Owner().IsActive()) {
    return;
  }
  infoText.Set(Breakdown());
  toastGobj.SetActive(true);
  reportOpen.Set(true);
  pauseHold.Take();
}

std::string NotorietyReportToastUI::Breakdown() const {
  const Figures figures(terms);
  const YearlyNotoriety year(shared);
  return fmt::format("{} x ({})\n{} x ({})\n\n{}\n{}\n\n{}", labCount.Value(),
                     figures.Percent(notorietyIncreasePerLab.Value()), routeCount.Value(),
                     figures.Percent(notorietyIncreasePerRoute.Value()),
                     figures.Percent(year.fromLabs + year.fromRoutes),
                     figures.Factor(notorietyGainMult.Value()), figures.Percent(year.total));
}

}  // namespace game
