/*
 * Keeps each trait's `obtained` flag in step with the token count of its personality, and shared
 * variables in step with the flags. OnCreate loads the library that GetTraitList reads, and
 * OnStart subscribes to the token counts, after marking the traits already earned when a game is
 * continued. From then on a change of tokens runs through OnAffinityChanged to SetHeld, which
 * alone moves the effects in or out.
 */
#include "game/chairman/TraitManager.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/chairman/Currency.hpp"
#include "game/content/EnumNames.hpp"
#include "game/content/TraitLibrary.hpp"

namespace game {
namespace {

struct TraitTarget {
  ChairmanTraitEffect::Parameter parameter;
  // A pointer to member lets the table be built at compile time and applied to whichever Shared is
  // passed in.
  FloatVariable Shared::*variable;
};

// A parameter may have several rows: BUILDING_REFUND_MULT changes both the lab and the route
// refund.
constexpr auto traitTargets = [] {
  using enum ChairmanTraitEffect::Parameter;
  return std::to_array<TraitTarget>({
      {BUILDING_COST_MULT, &Shared::buildingCostMult},
      {BUILDING_REFUND_MULT, &Shared::labRefund},
      {BUILDING_REFUND_MULT, &Shared::routeRefund},
      {CAPTURE_GAIN_MULT, &Shared::captureGainPerTickMult},
      {CONTROL_GAIN_MULT, &Shared::controlGainPerTickMult},
      {CONTROL_LOSSPERTICK_MULT, &Shared::controlLossPerTickMult},
      {NOTORIETY_GAIN_MULT, &Shared::notorietyGainMult},
      {LOYALTY_LOSS_THRESHOLD, &Shared::loyaltyLossThreshold},
      {POLICE_SEVERITY_GAINPERTICK_MULT, &Shared::severityPoliceGainPerTickMult},
      {POLICE_SEVERITY_LOSSPERTICK_MULT, &Shared::severityPoliceLossPerTickMult},
      {CARTEL_SEVERITY_GAINPERTICK_MULT, &Shared::severityCriminalGainPerTickMult},
      {CARTEL_SEVERITY_LOSSPERTICK_MULT, &Shared::severityCriminalLossPerTickMult},
      {EVENT_MONEY_COST_MULT, &Shared::eventMoneyCostMult},
      {EVENT_MONEY_PROFIT_MULT, &Shared::eventMoneyProfitMult},
      {EVENT_LOYALTY_COST_MULT, &Shared::eventLoyaltyCostMult},
      {EVENT_LOYALTY_PROFIT_MULT, &Shared::eventLoyaltyProfitMult},
      {EVENT_CONTROL_COST_MULT, &Shared::eventControlCostMult},
      {EVENT_CONTROL_PROFIT_MULT, &Shared::eventControlProfitMult},
      {EVENT_POLICESEVERITY_COST_MULT, &Shared::eventPoliceSeverityCostMult},
      {EVENT_POLICESEVERITY_PROFIT_MULT, &Shared::eventPoliceSeverityProfitMult},
      {EVENT_CARTELSEVERITY_COST_MULT, &Shared::eventCartelSeverityCostMult},
      {EVENT_CARTELSEVERITY_PROFIT_MULT, &Shared::eventCartelSeverityProfitMult},
      {EVENT_DEMAND_COST_MODIFIER, &Shared::eventDemandCostModifier},
      {EVENT_DEMAND_PROFIT_MODIFIER, &Shared::eventDemandProfitModifier},
      {MOBSTER_SPECIAL_OPTION_FREE, &Shared::mobsterSpecialOptionFree},
      {SUBTERFUGE_SPECIAL_OPTION_FREE, &Shared::subterfugeSpecialOptionFree},
      {SCHEMER_SPECIAL_OPTION_FREE, &Shared::schemerSpecialOptionFree},
  });
}();

static_assert(EveryNamed<ChairmanTraitEffect::Parameter>([](ChairmanTraitEffect::Parameter parameter) {
                return parameter == ChairmanTraitEffect::Parameter::NONE ||
                       std::ranges::count(traitTargets, parameter, &TraitTarget::parameter) > 0;
              }),
              "every trait parameter but NONE needs a target above");

void AddToTargets(Shared& shared, ChairmanTraitEffect::Parameter parameter, float amount) {
  // Goes through the whole table instead of stopping at the first match, so that a parameter with
  // two rows reaches both variables. NONE has no row and changes nothing.
  for (const TraitTarget& target : traitTargets) {
    if (target.parameter == parameter) {
      (shared.*target.variable).Add(amount);
    }
  }
}

bool IsEarned(const ChairmanTrait& trait, float tokens) {
  // Only whole tokens count: 2.9 tokens do not earn a trait that requires 3.
  return std::floor(tokens) >= trait.requiredTokens;
}

}  // namespace

std::span<ChairmanTrait> TraitManager::GetTraitList(Personality personality) {
  // CurrencyOf must not be given NONE, so anything outside the three tracks is answered here with
  // an empty list, over which callers can loop as usual.
  const bool hasTrack = std::ranges::count(allPersonalities, personality) > 0;
  return hasTrack ? TraitLibrary::Track(CurrencyOf(personality)) : std::span<ChairmanTrait>();
}

void TraitManager::OnCreate() {
  TraitLibrary::Load(Service<engine::Resources>());
}

// Only now, with the game reset or loaded, is a change of tokens something that happened in play.
void TraitManager::OnStart() {
  for (const Personality track : allPersonalities) {
    if (shouldLoadGame.Value()) {
      RecallEarnedTraits(track);
    }
    Listen(AffinityOf(shared, track).changed,
           [this, track](float tokens) { OnAffinityChanged(track, tokens); });
  }
}

void TraitManager::OnDestroy() {
  TraitLibrary::Clear();
}

// The variables of a continued game already hold the effects of its traits.
void TraitManager::RecallEarnedTraits(Personality track) {
  for (ChairmanTrait& trait : GetTraitList(track)) {
    // Sets the flag without SetHeld. If an earned trait were left unmarked, the next change of
    // tokens would take it for new and add its effects a second time.
    trait.obtained |= IsEarned(trait, AffinityOf(shared, track).Value());
  }
}

void TraitManager::OnAffinityChanged(Personality track, float tokens) {
  for (ChairmanTrait& trait : GetTraitList(track)) {
    // Acts only where the flag and the count disagree, so each crossing is handled once. A jump
    // from 2 to 7 tokens grants the traits that require 3 and 6 in the same pass, and a fall back
    // to 2 takes both away.
    if (const bool earned = IsEarned(trait, tokens); earned != trait.obtained) {
      SetHeld(trait, earned);
    }
  }
  updateTraitUI.Raise();
}

void TraitManager::SetHeld(ChairmanTrait& trait, bool held) {
  for (const ChairmanTraitEffect& effect : trait.effects) {
    // Losing a trait adds the exact opposite of what gaining it added: an effect of 0.25 takes a
    // variable from 1 to 1.25 and back to 1, whatever other traits have added in between.
    AddToTargets(shared, effect.parameter, held ? effect.effectValue : -effect.effectValue);
  }
  // Set before the event is raised, so that listeners find the trait in its new state.
  trait.obtained = held;
  (held ? traitObtained : traitLost).Raise(trait);
}

}  // namespace game
