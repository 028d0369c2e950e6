#include "game/ui/actions/PathPanels.hpp"

#include <fmt/format.h>

#include "game/state/Figures.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

namespace game {

void PathPanel::OpenPanel() {
  routeNodes = routeBuilderUI.NewRouteNodes();
  if (Hops(routeNodes) == 0 || routeNodes.back()->GetRegion() == nullptr) {
    return;
  }
  Show();
  currentRegion.Set(&Destination());
  openRegionInfoPanel.Raise();
}

void PathPanel::OnEnable() {
  Describe();
  routeBuilderUI.SetLocked(true);
}

float RerouteRoutePanelUI::ReroutingCost() const {
  return ReroutingPrice(shared, reroutingRoute.Value()->NodesTraversed(), Hops(routeNodes));
}

void RerouteRoutePanelUI::Describe() {
  const Figures figures(terms);
  const Route& old = *reroutingRoute.Value();
  const int hopsSaved = old.NodesTraversed() - Hops(routeNodes);
  infoText.Set(fmt::format("{}\n{}\n{}\n{}({:+})\n\n\n{}", old.Destination()->GetLocalizedName(),
                           Destination().GetLocalizedName(), old.NodesTraversed(), Hops(routeNodes),
                           hopsSaved, figures.Money(ReroutingCost())));
}

void RerouteRoutePanelUI::Confirm() {
  BuyRerouting(shared, *reroutingRoute.Value(), routeNodes);
  reroutingRoute.Set(nullptr);
  openRegionCanvas.Raise(false);
  currentRegion.Set(&Destination());
}

void AddRoutePanelUI::OpenPanel() {
  reroutingRoute.Value() ? rerouteUI.OpenPanel() : PathPanel::OpenPanel();
}

void AddRoutePanelUI::Describe() {
  const Figures figures(terms);
  const int hops = Hops(routeNodes);
  infoText.Set(
      fmt::format("{}\n{}\n{}\n{} x {}\n{}\n\n{}", routeNodes.front()->GetRegion()->GetLocalizedName(),
                  Destination().GetLocalizedName(), figures.Money(routeBaseCost.Value()), hops,
                  figures.Money(routeCostPerNode.Value()), figures.Factor(routeCostMultiplier.Value()),
                  figures.Money(RoutePrice(shared, hops))));
}

void AddRoutePanelUI::Confirm() {
  BuyRoute(shared, routeNodes);
  openRegionCanvas.Raise(true);

  // The builder moved the selection silently, so the map has yet to hear of it.
  Destination().SelectRegion();
}

}  // namespace game
