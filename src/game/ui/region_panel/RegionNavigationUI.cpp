/*
 * Finds the regions linked to the shown one through its laboratory group and moves the selection
 * to them. Buttons and redraws use the same two lookups, so a button is visible only while its
 * press has a target.
 */
#include "game/ui/region_panel/RegionNavigationUI.hpp"

#include "game/world/LabGroupRegistrar.hpp"

namespace game {

void RegionNavigationUI::SelectLabRegion() {
  if (Region* region = LabRegion()) {
    currentRegion.Set(region);
  }
}

void RegionNavigationUI::SelectRouteRegion(int routeIndex) {
  if (Region* region = RouteRegion(routeIndex)) {
    currentRegion.Set(region);
  }
}

void RegionNavigationUI::UpdateUI() {
  ShowButton(selectLabButton, LabRegion());
  for (int index = 0; index < std::ssize(selectRouteButtons); ++index) {
    ShowButton(*selectRouteButtons[index], RouteRegion(index));
  }
}

Region* RegionNavigationUI::LabRegion() const {
  const Laboratory* lab = ShownRegion() != nullptr ? LabGroupRegistrar::GetGroupLab(*ShownRegion()) : nullptr;
  return lab != nullptr ? lab->region.Get() : nullptr;
}

Region* RegionNavigationUI::RouteRegion(int routeIndex) const {
  if (ShownRegion() == nullptr) {
    return nullptr;
  }
  const auto& routes = LabGroupRegistrar::GetGroupRoutes(*ShownRegion());
  // A button beyond the group's last route gets null, which hides it: with two routes, index 2 has
  // no target.
  return routeIndex < std::ssize(routes) ? routes.at(routeIndex)->Destination() : nullptr;
}

void RegionNavigationUI::ShowButton(engine::Button& button, const Region* target) {
  button.Owner().SetActive(target != nullptr);
  if (target != nullptr && target == ShownRegion()) {
    SetSelectedColor(button);
  }
}

void RegionNavigationUI::SetSelectedColor(engine::Button& button) {
  // The old mark is cleared before the new one is set, so one button at most is marked, and
  // marking the same button twice leaves it selected.
  if (marked != nullptr) {
    marked->SetSelected(false);
  }
  marked = &button;
  marked->SetSelected(true);
}

}  // namespace game
