/*
 * Runs a laboratory through its life: it registers itself on creation, produces on each tick and
 * pays upkeep as months pass. Its routes are held twice, in its own vector and in
 * LabGroupRegistrar, and AddRoute and ForgetRoute change both together. A tick uses one production
 * figure for the routes, the home sales and the supply recorded on the region.
 */
#include "game/world/Laboratory.hpp"

#include <algorithm>

#include "core/Math.hpp"
#include "game/state/Ranges.hpp"
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"
#include "game/world/Selling.hpp"

namespace game {
namespace {

// OnLoad counts upgrades from startingProduction, so the range has to begin at the same figure.
static_assert(labProductionRange.least == Laboratory::startingProduction);

// After the header.
struct LaboratoryEntry {
  float baseProduction = 0;
  float bonusProduction = 0;

  static void Fields(auto& self, auto line) {
    line(self.baseProduction);
    line(self.bonusProduction);
  }
};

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
  // The refund is worked out before the route is destroyed, since the invoice reads its nodes and
  // both its ends. A route that is already destroyed earns nothing, so it cannot be refunded
  // twice.
  if (refund && !route.IsDestroyed()) {
    RouteRemovalInvoice(shared, route).Settle(currentMoney);
  }
  route.Owner().Destroy();
}

void Laboratory::RemoveLastRoute(bool refund) {
  if (!routes.empty()) {
    RemoveRoute(*routes.back(), refund);
  }
}

void Laboratory::Tick() {
  // The early return skips UpdateSupply too, so a paused laboratory does not renew its region's
  // presence or supply.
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
  RuntimeSaveableHelper::Write(writer, LaboratoryEntry{baseProduction, bonusProduction});
}

// The upgrade level is not saved but derived: a base production of 2.0 gives (2.0 - 0.5) / 0.5 =
// 3, cut to the number of costs in the table.
void Laboratory::OnLoad(std::istream& reader) {
  Region& home = RuntimeSaveableHelper::VacantRegionOf(RuntimeSaveableHelper::ReadHeader(reader));
  const auto entry = RuntimeSaveableHelper::Read(reader, LaboratoryEntry{baseProduction, bonusProduction});
  baseProduction = labProductionRange.Hold(entry.baseProduction);
  bonusProduction = bonusProductionRange.Hold(entry.bonusProduction);
  // Past the last level there is no upgrade to price, however much events have added.
  upgradeLevel = std::min(core::FloorToInt((baseProduction - startingProduction) / productionPerUpgrade),
                          home.upgradeLabCostTable.Levels());
  Owner().SetParent(home.Owner());
  home.AddLaboratory(*this);
  // A game is taken up paused, and until its next day its regions show what the last one delivered.
  UpdateSupply();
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

// Tick and DisplayRoutesAs loop over this vector, so no route may be forgotten while such a loop
// is running.
void Laboratory::ForgetRoute(Route& route) {
  LabGroupRegistrar::UnregisterRoute(*this, route);
  std::erase(routes, &route);
}

}  // namespace game
