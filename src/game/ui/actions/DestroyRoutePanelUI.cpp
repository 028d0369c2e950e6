#include "game/ui/actions/DestroyRoutePanelUI.hpp"

#include <fmt/format.h>

#include "game/state/Figures.hpp"
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

namespace game {

void DestroyRoutePanelUI::OpenPanel() {
  const Region* region = currentRegion.Value();
  if (Route* route = region != nullptr ? LabGroupRegistrar::GetIncomingRoute(*region) : nullptr) {
    OpenPanelFor(*route);
  }
}

void DestroyRoutePanelUI::OpenPanelFor(Route& route) {
  routeToRemove = &route;
  Show();
}

void DestroyRoutePanelUI::Describe() {
  const Figures figures(terms);
  const float value = RoutePrice(shared, routeToRemove->NodesTraversed());
  infoText.Set(fmt::format("{}\n{}\n{}\n{}\n\n\n{}", routeToRemove->Origin()->GetLocalizedName(),
                           routeToRemove->Destination()->GetLocalizedName(), figures.Money(value),
                           figures.Percent(routeRefund.Value()), figures.Money(value * routeRefund.Value())));
}

void DestroyRoutePanelUI::Confirm() {
  routeToRemove->Lab()->RemoveRoute(*routeToRemove, true);
}

}  // namespace game
