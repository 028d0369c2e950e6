/*
 * Handles the price of an upgrade and its effects as separate steps. ObtainUpgrade and
 * GiveUpUpgrade move funds, the `obtained` flag and the locks of adjacent upgrades, while the
 * Apply and Undo functions change the shared variables that a table assigns to the effects'
 * parameters. Neither half calls the other, so a caller that wants both must call both.
 */
#include "game/chairman/UpgradeRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "core/Math.hpp"
#include "game/chairman/Currency.hpp"
#include "game/content/EnumNames.hpp"

namespace game {
namespace {

struct UpgradeTarget {
  UpgradeEffect::Parameter parameter;
  // The alternative held here decides which SetUpgraded overload runs, and with it whether a value
  // replaces, raises or merely switches on.
  std::variant<FloatVariable Shared::*, IntVariable Shared::*, BoolVariable Shared::*> variable;
};

constexpr auto upgradeTargets = [] {
  using enum UpgradeEffect::Parameter;
  return std::to_array<UpgradeTarget>({
      {LAB_PRODUCTION, &Shared::maxLabProduction},
      {LOCAL_LAB_PRODUCTION, &Shared::localLabProduction},
      {LAB_REFUND, &Shared::labRefund},
      {MAX_LABS, &Shared::maxLabs},
      {MAX_ROUTES_PER_LAB, &Shared::maxRoutesPerLab},
      {ROUTE_REFUND, &Shared::routeRefund},
      {ENABLE_MARITIME_ROUTES, &Shared::seaRoutesEnabled},
      {ENABLE_REROUTING, &Shared::enableRerouting},
  });
}();

// Carried by content, but nothing acts on them: these, and the whole run of personal and per-day parameters
// from the tokens to the event prices. A parameter added at the end falls outside the run, so it must be
// placed.
constexpr auto inertParameters = [] {
  using enum UpgradeEffect::Parameter;
  return std::to_array({NONE, LAB_COST, ROUTE_COST, ENABLE_AIR_ROUTES});
}();
// The run is compared by enum order, so a parameter inserted between these two becomes inert
// without any error.
constexpr auto firstOfInertRun = UpgradeEffect::Parameter::AFFINITY_MOBSTER;
constexpr auto lastOfInertRun = UpgradeEffect::Parameter::EVENT_C_SEVERITY_PROFIT;

constexpr bool IsInert(UpgradeEffect::Parameter parameter) {
  return std::ranges::count(inertParameters, parameter) == 1 ||
         (parameter >= firstOfInertRun && parameter <= lastOfInertRun);
}

static_assert(EveryNamed<UpgradeEffect::Parameter>([](UpgradeEffect::Parameter parameter) {
                // The sum must be exactly 1: a forgotten parameter gives 0, while one listed
                // twice, or both as a target and as inert, gives 2.
                return std::ranges::count(upgradeTargets, parameter, &UpgradeTarget::parameter) +
                           (IsInert(parameter) ? 1 : 0) ==
                       1;
              }),
              "every upgrade parameter needs one target above, or a place among the inert ones");

// Calls `act` with the variable and the value of each effect that acts on anything.
void ForEachTarget(Shared& shared, const Upgrade& upgrade, auto act) {
  for (const UpgradeEffect& effect : upgrade.effects) {
    const auto* target = std::ranges::find(upgradeTargets, effect.parameter, &UpgradeTarget::parameter);
    // Inert parameters have no row, so their effects are skipped here.
    if (target != upgradeTargets.end()) {
      std::visit([&](auto variable) { act(shared.*variable, effect.value); }, target->variable);
    }
  }
}

void SetUpgraded(FloatVariable& amount, float value) {
  amount.Set(value);
}

// A limit only rises along its chain, and no purchase takes back room that the player already has.
void SetUpgraded(IntVariable& limit, float value) {
  // The fraction is dropped before comparing: with a limit of 5, a value of 7.2 raises it to 7,
  // while 3.7 leaves it at 5.
  limit.Set(std::max(limit.Value(), core::FloorToInt(std::trunc(value))));
}

void SetUpgraded(BoolVariable& enabled, float /*value*/) {
  enabled.Set(true);
}

// A negative amount charges the player. A currency that is neither money nor tokens changes
// nothing.
void AddFunds(Shared& shared, Upgrade::CostType currency, float amount) {
  if (currency == Upgrade::CostType::MONEY) {
    shared.currentMoney.Add(amount);
  } else if (const Personality personality = PersonalityOf(currency); personality != Personality::NONE) {
    AffinityOf(shared, personality).Add(amount);
  }
}

}  // namespace

bool IsOnOffer(const Upgrade& upgrade) {
  return upgrade.unlocked && !upgrade.obtained;
}

bool WouldRunIntoDebt(const Shared& shared, const Upgrade& upgrade) {
  // Only prices in money are checked. A price equal to the money at hand is no debt, so 100 pays
  // for an upgrade that costs 100.
  return upgrade.costType == Upgrade::CostType::MONEY && !upgrade.obtained &&
         upgrade.cost > shared.currentMoney.Value();
}

// Does not check that the upgrade is on offer or affordable. The event comes last, so its
// listeners see the price paid and the upgrade marked as obtained.
void ObtainUpgrade(Shared& shared, Upgrade& upgrade) {
  AddFunds(shared, upgrade.costType, -upgrade.cost);
  upgrade.UnlockAdjacents();
  upgrade.obtained = true;
  shared.upgradesPurchasedCount.Add(1);
  shared.upgradePurchased.Raise(upgrade);
}

// Pays back the full price in the currency it was paid in. The effects remain until
// UndoUpgradeEffects is called.
void GiveUpUpgrade(Shared& shared, Upgrade& upgrade) {
  AddFunds(shared, upgrade.costType, upgrade.cost);
  upgrade.LockAdjacents();
  upgrade.obtained = false;
}

void ApplyUpgradeEffects(Shared& shared, const Upgrade& upgrade) {
  ForEachTarget(shared, upgrade, [](auto& variable, float value) { SetUpgraded(variable, value); });
}

// Applies the effects only to variables for which `lost` returns true, leaving the others as they
// are.
void ApplyUpgradeEffects(Shared& shared, const Upgrade& upgrade,
                         const std::function<bool(const engine::AnyVariable& variable)>& lost) {
  ForEachTarget(shared, upgrade, [&lost](auto& variable, float value) {
    if (lost(variable)) {
      SetUpgraded(variable, value);
    }
  });
}

void UndoUpgradeEffects(Shared& shared, const Upgrade& upgrade) {
  // Resets the variable as a whole instead of subtracting this upgrade's value, so what other
  // upgrades gave it goes too. The overload above with `lost` can apply those upgrades again to
  // just the variables concerned.
  ForEachTarget(shared, upgrade, [](auto& variable, float /*value*/) { variable.Reset(); });
}

}  // namespace game
