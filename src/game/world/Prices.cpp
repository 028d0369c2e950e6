#include "game/world/Prices.hpp"

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Region.hpp"

namespace game {

float RoutePrice(const Shared& shared, int hops) {
  return (shared.routeBaseCost.Value() + shared.routeCostPerNode.Value() * static_cast<float>(hops)) *
         shared.routeCostMultiplier.Value();
}

float ReroutingPrice(const Shared& shared, int oldHops, int newHops) {
  const float difference = static_cast<float>(newHops - oldHops) * shared.routeCostPerNode.Value();
  return newHops < oldHops ? difference / 2 : difference;
}

float LabListPrice(const Shared& shared, int nth) {
  return shared.labCost.Initial() * static_cast<float>(nth);
}

float LabPrice(const Shared& shared) {
  return shared.labCost.Value() * shared.buildingCostMult.Value();
}

void ChangeLabCount(Shared& shared, int change) {
  shared.labCount.Add(change);
  shared.labCost.Set(LabListPrice(shared, shared.labCount.Value() + 1));
}

bool CanBuildLaboratory(const Shared& shared, const Region& region) {
  return shared.labCount.Value() < shared.maxLabs.Value() && region.IsVacant() &&
         LabGroupRegistrar::GetIncomingRoute(region) == nullptr;
}

void BuyLaboratory(Shared& shared, Region& region) {
  while (Route* incoming = LabGroupRegistrar::GetIncomingRoute(region)) {
    incoming->Lab()->RemoveRoute(*incoming, false);
  }
  shared.currentMoney.Add(-LabPrice(shared));
  ChangeLabCount(shared, 1);
  shared.totalLabCount.Add(1);
  region.AddLaboratory();
}

Route& BuyRoute(Shared& shared, const NodePath& path) {
  Route& route = path.front()->GetRegion()->AddRoute(path);
  shared.currentMoney.Add(-RoutePrice(shared, Hops(path)));
  shared.totalRoutesCount.Add(1);
  return route;
}

Route& BuyRerouting(Shared& shared, Route& route, const NodePath& path) {
  const float price = ReroutingPrice(shared, route.NodesTraversed(), Hops(path));
  Region& origin = *route.Origin();
  route.Lab()->RemoveRoute(route, false);
  Route& replacement = origin.AddRoute(path);
  shared.currentMoney.Add(-price);
  return replacement;
}

}  // namespace game
