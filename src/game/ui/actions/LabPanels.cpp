#include "game/ui/actions/LabPanels.hpp"

#include <fmt/format.h>

#include "game/state/Figures.hpp"
#include "game/ui/theme/HalfStars.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

namespace game {

void AddLabPanelUI::Describe() {
  const Figures figures(terms);
  const std::string base = figures.Money(labCost.Initial());
  infoText.Set(fmt::format("{}\n{}\n{} (+1)\n{} x {}\n{}\n\n{}", currentRegion.Value()->GetLocalizedName(),
                           base, labCount.Value(), labCount.Value() + 1, base,
                           figures.Factor(buildingCostMult.Value()), figures.Money(LabPrice(shared))));
}

void AddLabPanelUI::Confirm() {
  if (labCount.Value() <= 0) {
    forcePlay.Raise();
  }
  BuyLaboratory(shared, *currentRegion.Value());
}

void DestroyLabPanelUI::Describe() {
  const Figures figures(terms);
  const Region& region = *currentRegion.Value();
  const float labValue = LabListPrice(shared, labCount.Value());
  float routesValue = 0;
  for (const Route* route : region.regionLab->Routes()) {
    routesValue += RoutePrice(shared, route->NodesTraversed());
  }
  const float refund = labValue * labRefund.Value() + routesValue * routeRefund.Value();
  infoText.Set(fmt::format("{}\n{}\n{}\n{}\n{}\n\n{}", region.GetLocalizedName(), figures.Money(labValue),
                           figures.Percent(labRefund.Value()), figures.Money(routesValue),
                           figures.Percent(routeRefund.Value()), figures.Money(refund)));
}

void DestroyLabPanelUI::Confirm() {
  currentRegion.Value()->RemoveLaboratory(true);
}

void UpgradeLabPanelUI::Describe() {
  const Figures figures(terms);
  const Region& region = *currentRegion.Value();
  const std::optional<float> cost = region.LabUpgradeCost();
  view.infoText.Set(
      fmt::format("{}\n\n\n\n\n\n{}", region.GetLocalizedName(), cost ? figures.Money(*cost) : ""));
  confirmButton->SetInteractable(cost.has_value());

  const float production = region.regionLab->baseProduction;
  FillHalfStars(view.fromStarbar, production);
  FillHalfStars(view.toStarbar, production + Laboratory::productionPerUpgrade);
}

void UpgradeLabPanelUI::Confirm() {
  currentRegion.Value()->UpgradeLab();
}

}  // namespace game
