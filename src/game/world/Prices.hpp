#pragma once

#include "game/state/Shared.hpp"
#include "game/world/Node.hpp"

// What laboratories and routes cost, and buying them. Nothing is refused for lack of money.

namespace game {

float RoutePrice(const Shared& shared, int hops);

// What giving a route a new path costs. Hops saved are paid back at half their price.
float ReroutingPrice(const Shared& shared, int oldHops, int newHops);

// The price of the player's nth laboratory, before the building cost factor. Refunds are a share of this.
float LabListPrice(const Shared& shared, int nth);

// What the next laboratory costs now.
float LabPrice(const Shared& shared);

// Counts laboratories gained or lost, which moves the price of the next one.
void ChangeLabCount(Shared& shared, int change);

// Whether the player has a laboratory to spare, and the region is vacant and at the end of no route.
bool CanBuildLaboratory(const Shared& shared, const Region& region);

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
