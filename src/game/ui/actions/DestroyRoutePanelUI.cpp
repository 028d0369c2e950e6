/*
 * Both ways in end at OpenPanelFor, which stores the route before showing the dialog, because
 * enabling the dialog bills that route at once.
 */
#include "game/ui/actions/DestroyRoutePanelUI.hpp"

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

namespace game {

void DestroyRoutePanelUI::OpenPanel() {
  const Region* region = currentRegion.Value();
  // With no region selected, or none supplied by a route, the panel stays shut.
  if (Route* route = region != nullptr ? LabGroupRegistrar::GetIncomingRoute(*region) : nullptr) {
    OpenPanelFor(*route);
  }
}

void DestroyRoutePanelUI::OpenPanelFor(Route& route) {
  routeToRemove = &route;
  Show();
}

void DestroyRoutePanelUI::Describe() {
  infoText.Show(RouteRemovalInvoice(shared, *routeToRemove));
}

void DestroyRoutePanelUI::Confirm() {
  routeToRemove->Lab()->RemoveRoute(*routeToRemove, true);
}

}  // namespace game
