/*
 * Acts on the route that supplies the selected region. The route is looked up afresh for each
 * press and redraw, so no pointer is kept between them, and without a route nothing happens.
 */
#include "game/ui/region_panel/RegionRouteUI.hpp"

#include "core/Strings.hpp"
#include "game/world/LabGroupRegistrar.hpp"

namespace game {

Route* RegionRouteUI::IncomingRoute() const {
  return ShownRegion() != nullptr ? LabGroupRegistrar::GetIncomingRoute(*ShownRegion()) : nullptr;
}

void RegionRouteUI::OnRerouteButtonPressed() {
  if (Route* route = IncomingRoute()) {
    // The route is set before the event is raised, so listeners that read it find the right one.
    reroutingRoute.Set(route);
    openRouteCanvas.Raise();
  }
}

void RegionRouteUI::OnRemoveRouteButtonPressed() const {
  if (Route* route = IncomingRoute()) {
    route->Lab()->RemoveRoute(*route, /*refund=*/true);
  }
}

void RegionRouteUI::UpdateUI() {
  if (const Route* route = IncomingRoute()) {
    view.originText.Set(core::ReplaceAll(terms.Translate("PANEL_ROUTE_FROM"), "{region_name}",
                                         route->Origin()->GetLocalizedName()));
    view.rerouteRouteButton.SetInteractable(reroutingEnabled.Value());
    view.delivery.Show(route->Paused());
  }
}

void RegionRouteUI::SetPaused(bool paused) {
  if (Route* route = IncomingRoute()) {
    route->SetPaused(paused);
    // The pause also changes what other widgets say, such as the advice, so all are told to
    // redraw.
    updateRegionUI.Raise();
  }
}

}  // namespace game
