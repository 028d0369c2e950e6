/*
 * Copies the builder's path when a panel opens, then bills and buys from that copy. The builder
 * clears its own path when its layer is disabled, yet Destination() still answers after Confirm
 * has switched canvases.
 */
#include "game/ui/actions/PathPanels.hpp"

#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

namespace game {

void PathPanel::OpenPanel() {
  routeNodes = routeBuilderUI.NewRouteNodes();
  if (Hops(routeNodes) == 0 || routeNodes.back()->GetRegion() == nullptr) {
    return;
  }
  // Enabling the dialog runs Describe, so the path has to be stored by now.
  Show();
  currentRegion.Set(&Destination());
  openRegionInfoPanel.Raise();
}

void PathPanel::OnEnable() {
  Describe();
  routeBuilderUI.SetLocked(true);
}

float RerouteRoutePanelUI::ReroutingCost() const {
  return ReroutingPrice(shared, *reroutingRoute.Value(), routeNodes);
}

void RerouteRoutePanelUI::Describe() {
  infoText.Show(ReroutingInvoice(shared, *reroutingRoute.Value(), routeNodes));
}

void RerouteRoutePanelUI::Confirm() {
  BuyRerouting(shared, *reroutingRoute.Value(), routeNodes);
  // Cleared only after the purchase, which still reads the old route. While it is set,
  // AddRoutePanelUI passes its opening on to the reroute panel.
  reroutingRoute.Set(nullptr);
  openRegionCanvas.Raise(false);
  currentRegion.Set(&Destination());
}

void AddRoutePanelUI::OpenPanel() {
  reroutingRoute.Value() ? rerouteUI.OpenPanel() : PathPanel::OpenPanel();
}

void AddRoutePanelUI::Describe() {
  infoText.Show(RouteInvoice(shared, routeNodes));
}

void AddRoutePanelUI::Confirm() {
  BuyRoute(shared, routeNodes);
  openRegionCanvas.Raise(true);

  // The builder moved the selection silently, so the map has yet to hear of it.
  Destination().SelectRegion();
}

}  // namespace game
