#include "game/world/Laboratory.hpp"

#include <istream>
#include <ostream>

#include "core/Culture.hpp"
#include "core/Math.hpp"
#include "core/Strings.hpp"
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"
#include "game/world/SavedNumber.hpp"
#include "game/world/Selling.hpp"

namespace game {
namespace {

// Takes either decimal separator, since the device's number format may have changed since the save.
std::optional<float> ReadProduction(std::istream& reader) {
  std::string line;
  std::getline(reader, line);
  const std::optional<float> production = core::ParseFloat(core::ReplaceAll(line, ",", "."));
  return production ? std::optional(WithinReason(*production)) : std::nullopt;
}

}  // namespace

Object& Laboratory::Prefab(Object& parent) {
  return parent.AddChild("Laboratory").Add<Laboratory>().Owner();
}

void Laboratory::SetProductionPaused(bool value) {
  productionPaused = value;
  DisplayRoutesAs(value);
}

void Laboratory::UpdateSupply() {
  region->presence = true;
  region->supplyPerTick = TotalProduction();
}

void Laboratory::AddRoute(Route& route) {
  routes.emplace_back(&route);
  LabGroupRegistrar::RegisterRoute(*this, route);
  route.SetOriginLabPaused(productionPaused);
}

void Laboratory::RemoveRoute(Route& route, bool refund) {
  if (refund && !route.IsDestroyed()) {
    currentMoney.Add(RoutePrice(shared, route.NodesTraversed()) * routeRefund.Value());
  }
  route.Owner().Destroy();
}

void Laboratory::RemoveLastRoute(bool refund) {
  if (!routes.empty()) {
    RemoveRoute(*routes.back(), refund);
  }
}

void Laboratory::Tick() {
  if (productionPaused) {
    return;
  }
  const float production = TotalProduction();
  if (controlGainMode) {
    SpendOnControl(shared, *region, production);
  } else {
    for (Route* route : routes) {
      route->SendProduction(production);
    }
    Sell(shared, *region, production);
  }
  UpdateSupply();
}

void Laboratory::OnSave(std::ostream& writer) const {
  RuntimeSaveableHelper::WriteHeader(writer, prefabType, region->SaveKey());
  writer << core::FloatText(baseProduction) << '\n' << core::FloatText(bonusProduction) << '\n';
}

void Laboratory::OnLoad(std::istream& reader) {
  Region& home = RuntimeSaveableHelper::ReadVacantRegion(reader);
  baseProduction = ReadProduction(reader).value_or(baseProduction);
  bonusProduction = ReadProduction(reader).value_or(bonusProduction);
  upgradeLevel = core::FloorToInt((baseProduction - startingProduction) / productionPerUpgrade);
  Owner().SetParent(home.Owner());
  home.AddLaboratory(*this);
}

void Laboratory::OnCreate() {
  TickBehavior::OnCreate();
  LabGroupRegistrar::RegisterLab(*this);
  Listen(monthlyTick, &Laboratory::ApplyMaintenanceCost);
}

void Laboratory::OnDestroy() {
  TickBehavior::OnDestroy();
  LabGroupRegistrar::UnregisterLab(*this);
}

void Laboratory::DisplayRoutesAs(bool paused) {
  for (Route* route : routes) {
    route->SetOriginLabPaused(paused);
  }
}

void Laboratory::ForgetRoute(Route& route) {
  LabGroupRegistrar::UnregisterRoute(*this, route);
  std::erase(routes, &route);
}

}  // namespace game
