#pragma once

#include "game/state/Shared.hpp"

namespace game {

// Sells as much of `units` as the region demands, and returns what is left over.
float SellUpToDemand(Shared& shared, const Region& region, float units);

// The sale of a laboratory or a route. What the region does not buy becomes loyalty while the loyalty mode
// runs; otherwise half-price money for a mobster, and control for a master of subterfuge.
void Sell(Shared& shared, Region& region, float units);

// Spends product on control of the region instead of selling it.
void SpendOnControl(const Shared& shared, Region& region, float units);

}  // namespace game
