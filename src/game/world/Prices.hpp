#pragma once

#include "game/state/Shared.hpp"
#include "game/world/Invoice.hpp"
#include "game/world/Node.hpp"

// What laboratories and routes cost, what removing them pays back, and buying them. Each price rule is one
// function here, and each action's invoice is made from them. Nothing is refused for lack of money.

namespace game {

class Route;

float RoutePrice(const Shared& shared, const NodePath& path);

// What the shortest route from a region costs: a single hop.
float LeastRoutePrice(const Shared& shared, const Region& home);

// What giving a route a new path costs. Hops saved are paid back at half their price.
float ReroutingPrice(const Shared& shared, const Route& route, const NodePath& path);

// The price of the player's nth laboratory, before the building cost factor. Refunds are a share of this.
float LabListPrice(const Shared& shared, int nth);

// What the next laboratory costs now.
float LabPrice(const Shared& shared);

// Counts laboratories gained or lost, which moves the price of the next one.
void ChangeLabCount(Shared& shared, int change);

// Whether the player has a laboratory to spare, and the region is vacant and at the end of no route.
bool CanBuildLaboratory(const Shared& shared, const Region& region);

// The invoices, one for each action that costs or pays back money. Those of an upgrade and of a removal are
// of a region that has a laboratory.
Invoice LaboratoryInvoice(const Shared& shared, const Region& region);
Invoice LabUpgradeInvoice(const Region& region);
Invoice LaboratoryRemovalInvoice(const Shared& shared, const Region& region);
Invoice RouteInvoice(const Shared& shared, const NodePath& path);
Invoice ReroutingInvoice(const Shared& shared, const Route& route, const NodePath& path);
Invoice RouteRemovalInvoice(const Shared& shared, const Route& route);

// Pays for a laboratory and builds it. Routes into the region close without a refund.
void BuyLaboratory(Shared& shared, Region& region);

// Pays for a route and builds it, for the laboratory in the region at which `path` starts.
Route& BuyRoute(Shared& shared, const NodePath& path);

// Pays for a new path from the same laboratory, and replaces `route` with one along it.
Route& BuyRerouting(Shared& shared, Route& route, const NodePath& path);

// Scales a value by the laboratory cost factor.
struct LabCostMultiplier {
  const FloatVariable& labCostMultiplier;

  float Call(float value) const { return labCostMultiplier.Value() * value; }
};

}  // namespace game
