/*
 * Lists the routes of the shown laboratory in a fixed set of rows and handles the buttons of each
 * row. A row's index is also its route's index, and each action looks the route up again before
 * using it. Pausing or removing a route redraws this tab directly.
 */
#include "game/ui/region_panel/RouteTabUI.hpp"

#include <fmt/format.h>

#include "core/Strings.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

void RouteDisplay::UpdateDisplay(const Route& route, const engine::Terms& terms) const {
  routeText.Set(core::ReplaceAll(terms.Translate("PANEL_ROUTE_TO"), "{region_name}",
                                 route.Destination()->GetLocalizedName()));
  routeText.color = route.Paused() ? palette::fadedInk : palette::ink;
  delivery.Show(route.Paused());
}

Route* RouteTabUI::RouteAt(int index) const {
  const Laboratory* lab = ShownLab();
  // The test against the route count lets callers pass any row index from 0 up; rows past the last
  // route get null.
  return lab != nullptr && index < lab->RouteCount() ? &lab->GetRoute(index) : nullptr;
}

void RouteTabUI::RemoveRoute(int index) {
  if (Route* route = RouteAt(index)) {
    ShownLab()->RemoveRoute(*route, /*refund=*/true);
    // The rows are read again from the laboratory, as the removed route must not stay on show.
    UpdateUI();
  }
}

void RouteTabUI::Reroute(int index) {
  if (Route* route = RouteAt(index)) {
    reroutingRoute.Set(route);
  }
}

void RouteTabUI::EnableRerouting() const {
  for (const RouteDisplay& row : routeDisplays) {
    row.EnableRerouting();
  }
}

void RouteTabUI::OnCreate() {
  RegionPanelElement::OnCreate();
  // The rerouting buttons follow this variable alone; UpdateUI does not set them.
  Watch(reroutingEnabled, [this](bool enabled) { enabled ? EnableRerouting() : DisableRerouting(); });
}

void RouteTabUI::DisableRerouting() const {
  for (const RouteDisplay& row : routeDisplays) {
    row.rerouteButton.SetActive(false);
  }
}

void RouteTabUI::UpdateUI() {
  for (int index = 0; index < std::ssize(routeDisplays); ++index) {
    const RouteDisplay& row = routeDisplays[index];
    if (const Route* route = RouteAt(index)) {
      row.UpdateDisplay(*route, terms);
      row.Show();
    } else {
      // With two routes and three rows, the third row is hidden.
      row.Hide();
    }
  }
  const Laboratory* lab = ShownLab();
  // Two routes out of a limit of three read as 2/3 after the translated word.
  counterText.Set(fmt::format("{} {}/{}", terms.Translate("PANEL_ROUTES"),
                              lab != nullptr ? lab->RouteCount() : 0, maxRoutesPerLab.Value()));
  counterText.Owner().SetActive(lab != nullptr);
}

void RouteTabUI::SetPaused(int index, bool paused) {
  if (Route* route = RouteAt(index)) {
    route->SetPaused(paused);
    UpdateUI();
  }
}

}  // namespace game
