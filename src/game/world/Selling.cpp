/*
 * Turns units of product into money, and what the region does not demand into something else. Sell
 * first lets SellUpToDemand take its part, then hands a positive remainder to UseSurplus. There
 * the loyalty mode takes precedence over the personality, and without a matching case the surplus
 * is lost.
 */
#include "game/world/Selling.hpp"

#include <algorithm>

#include "game/state/Personality.hpp"
#include "game/world/Loyalty.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

constexpr float surplusPriceShare = 0.5F;

void UseSurplus(Shared& shared, Region& region, float surplus) {
  const Personality personality = SelectedPersonality(shared);
  if (shared.controlToLoyaltyMode.Value()) {
    AddLoyalty(shared, surplus * shared.controlGainPerStar.Value());
  } else if (personality == Personality::SUBTERFUGE) {
    SpendOnControl(shared, region, surplus);
  } else if (personality == Personality::MOBSTER) {
    shared.currentMoney.Add(surplus * shared.moneyPerUnit.Value() * surplusPriceShare);
  }
}

}  // namespace

float SellUpToDemand(Shared& shared, const Region& region, float units) {
  // Passive effects can take the demand below zero, and then the region simply buys nothing.
  const float sold = std::min(units, std::max(region.localDemand, 0.0F));
  // The region's demand is not lowered here, so a second call sells against the same figure.
  shared.currentMoney.Add(sold * shared.moneyPerUnit.Value());
  return units - sold;
}

void Sell(Shared& shared, Region& region, float units) {
  if (const float surplus = SellUpToDemand(shared, region, units); surplus > 0) {
    UseSurplus(shared, region, surplus);
  }
}

void SpendOnControl(const Shared& shared, Region& region, float units) {
  // Control is capped at 1: from 0.9, three units at 0.05 each would make 1.05 and end at 1, the
  // excess being spent for nothing.
  region.control = std::min(region.control + units * shared.controlGainPerStar.Value(), 1.0F);
}

}  // namespace game
