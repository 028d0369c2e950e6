#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <variant>

#include "game/state/Shared.hpp"

// The ranges within which the rules keep their values. Whatever is read from outside, such as a saved game,
// is held within them; the rules themselves keep to them as they play.

namespace game {

struct Range {
  float least = -std::numeric_limits<float>::infinity();
  float most = std::numeric_limits<float>::infinity();

  constexpr bool Holds(float value) const { return value >= least && value <= most; }
  constexpr float Hold(float value) const { return std::clamp(value, least, most); }
};

inline constexpr Range noLessThanZero{.least = 0};
inline constexpr Range share{.least = 0, .most = 1};

// Where the chains of upgrades end.
inline constexpr int mostLabs = 3;
inline constexpr int mostRoutesPerLab = 5;

// Days that any ability rests once it is used.
inline constexpr int abilityCooldownDays = 60;

// A laboratory's own production, from where it starts: the upgrades take it to 5, and events add half a unit
// now and then. What passing effects add to it or take from it lies apart.
inline constexpr Range labProductionRange{.least = 0.5F, .most = 10};
inline constexpr Range bonusProductionRange{.least = -10, .most = 10};

// A region's demand, and its control and severities.
inline constexpr Range demandRange{.least = 0.5F, .most = 5};
inline constexpr Range controlRange = share;
inline constexpr Range severityRange = share;

// A passing effect moves a value by its own amount and takes the same amount back when it ends, so a value
// that the rules held at a bound meanwhile is left beyond it by up to what the effects running on it added up
// to.
constexpr Range Widened(const Range& range, float reach) {
  return {.least = range.least - reach, .most = range.most + reach};
}

// The ranges of what a region keeps from one day to the next, and so of what a save may hold of it.
inline constexpr Range keptDemandRange = Widened(demandRange, 5);
inline constexpr Range keptSeverityRange = Widened(severityRange, 1);

// Prices in tokens may take them below zero, though never as far as the counter's two digits; above, far more
// than a whole game gives.
inline constexpr Range tokenRange{.least = -99, .most = 9999};

// Seconds of play, up to the widest figure that the end screen has room for, 99 hours and 59 minutes.
inline constexpr Range playTimeRange{.least = 0, .most = (99 * 60 + 59) * 60.0F};

struct VariableRange {
  std::variant<FloatVariable Shared::*, IntVariable Shared::*> variable;
  Range range;
};

// Every shared variable that the rules bound, with its bounds. The laboratory price is not here: it is
// derived from the count of laboratories instead.
inline constexpr auto variableRanges = std::to_array<VariableRange>({
    {&Shared::longTickInterval, {.least = 1}},
    {&Shared::longTickCounter, noLessThanZero},
    {&Shared::currentDay, {.least = 1, .most = 31}},
    {&Shared::currentMonth, {.least = 1, .most = 12}},
    {&Shared::currentYear, {.least = 1, .most = 9999}},
    {&Shared::moneyPerUnit, noLessThanZero},
    {&Shared::labCostMultiplier, noLessThanZero},
    {&Shared::buildingCostMult, noLessThanZero},
    {&Shared::labMaintenanceCost, noLessThanZero},
    {&Shared::labRefund, share},
    {&Shared::upgradeLabCost, noLessThanZero},
    {&Shared::routeBaseCost, noLessThanZero},
    {&Shared::routeCostPerNode, noLessThanZero},
    {&Shared::routeCostMultiplier, noLessThanZero},
    {&Shared::routeMaintenanceCost, noLessThanZero},
    {&Shared::routeRefund, share},
    {&Shared::labCount, {.least = 0, .most = mostLabs}},
    {&Shared::maxLabs, {.least = 1, .most = mostLabs}},
    {&Shared::maxRoutesPerLab, {.least = 1, .most = mostRoutesPerLab}},
    {&Shared::maxLabProduction, noLessThanZero},
    {&Shared::localLabProduction, noLessThanZero},
    {&Shared::controlGainPerTick, noLessThanZero},
    {&Shared::controlLossPerTick, noLessThanZero},
    {&Shared::controlGainPerStar, noLessThanZero},
    {&Shared::controlGainPerTickMult, noLessThanZero},
    {&Shared::controlLossPerTickMult, noLessThanZero},
    {&Shared::severityPoliceGainPerTick, noLessThanZero},
    {&Shared::severityPoliceLossPerTick, noLessThanZero},
    {&Shared::severityCriminalGainPerTick, noLessThanZero},
    {&Shared::severityCriminalLossPerTick, noLessThanZero},
    {&Shared::severityPoliceGainPerTickMult, noLessThanZero},
    {&Shared::severityPoliceLossPerTickMult, noLessThanZero},
    {&Shared::severityCriminalGainPerTickMult, noLessThanZero},
    {&Shared::severityCriminalLossPerTickMult, noLessThanZero},
    {&Shared::loyalty,
     {.most = 2}},  // Full is 1, and only reward bubbles lift it past, a fiftieth at a time.
    {&Shared::loyaltyLossLesser, noLessThanZero},
    {&Shared::loyaltyLossGreater, noLessThanZero},
    {&Shared::loyaltyLossLimit, noLessThanZero},
    {&Shared::loyaltyLossMultiplier, noLessThanZero},
    {&Shared::notorietyProgress, noLessThanZero},
    {&Shared::notorietyIncreasePerLab, noLessThanZero},
    {&Shared::notorietyIncreasePerRoute, noLessThanZero},
    {&Shared::notorietyGainMult, noLessThanZero},
    {&Shared::captureProgress, noLessThanZero},
    {&Shared::captureIncreasePerTick, noLessThanZero},
    {&Shared::captureGainPerTickMult, noLessThanZero},
    {&Shared::selectedPersonality, {.least = -1, .most = 2}},
    {&Shared::personalityMobster, share},
    {&Shared::personalitySchemer, share},
    {&Shared::personalitySubterfuge, share},
    {&Shared::affinityMobster, tokenRange},
    {&Shared::affinitySchemer, tokenRange},
    {&Shared::affinitySubterfuge, tokenRange},
    {&Shared::sharedAbilityCooldown, {.least = 0, .most = abilityCooldownDays}},
    {&Shared::lastAbilityCooldown, {.least = 0, .most = abilityCooldownDays}},
    {&Shared::usesLeft, noLessThanZero},
    {&Shared::eventCertainty, share},
    {&Shared::eventMoneyCostMult, noLessThanZero},
    {&Shared::eventMoneyProfitMult, noLessThanZero},
    {&Shared::eventLoyaltyCostMult, noLessThanZero},
    {&Shared::eventLoyaltyProfitMult, noLessThanZero},
    {&Shared::eventControlCostMult, noLessThanZero},
    {&Shared::eventControlProfitMult, noLessThanZero},
    {&Shared::eventPoliceSeverityCostMult, noLessThanZero},
    {&Shared::eventPoliceSeverityProfitMult, noLessThanZero},
    {&Shared::eventCartelSeverityCostMult, noLessThanZero},
    {&Shared::eventCartelSeverityProfitMult, noLessThanZero},
    {&Shared::playTime, playTimeRange},
    {&Shared::totalMoneyGained, noLessThanZero},
    {&Shared::maxDebtReached, {.most = 0}},
    {&Shared::totalLabCount, noLessThanZero},
    {&Shared::totalRoutesCount, noLessThanZero},
    {&Shared::totalRegionsSecured, noLessThanZero},
    {&Shared::upgradesPurchasedCount, noLessThanZero},
});

// The bounds of that variable, or null when the rules set it none.
const Range* RangeOf(const Shared& shared, const engine::AnyVariable& variable);

// Holds the variable within its bounds. False when it was outside them.
bool HoldWithinRange(Shared& shared, engine::AnyVariable& variable);

}  // namespace game
