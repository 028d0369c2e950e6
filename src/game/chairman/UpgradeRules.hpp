#pragma once

#include <functional>

#include "game/content/Upgrade.hpp"
#include "game/state/Ranges.hpp"

// Buying upgrades and giving them back. Nothing is refused for lack of money or tokens.

namespace game {

bool IsOnOffer(const Upgrade& upgrade);

// Only a price in money counts: tokens may fall below zero, but that is no debt.
bool WouldRunIntoDebt(const Shared& shared, const Upgrade& upgrade);

// Pays the price, unlocks the neighbours and announces the purchase.
void ObtainUpgrade(Shared& shared, Upgrade& upgrade);

// Refunds the price and locks the neighbours.
void GiveUpUpgrade(Shared& shared, Upgrade& upgrade);

// An effect replaces the value of its variable, though a limit is never lowered.
void ApplyUpgradeEffects(Shared& shared, const Upgrade& upgrade);

// The same, for the variables that `lost` picks out alone.
void ApplyUpgradeEffects(Shared& shared, const Upgrade& upgrade,
                         const std::function<bool(const engine::AnyVariable& variable)>& lost);

// Returns the variables to where a game starts them. That is right because a grid is reverted as a whole, and
// no chain or trait writes to a variable that a grid sets.
void UndoUpgradeEffects(Shared& shared, const Upgrade& upgrade);

}  // namespace game
