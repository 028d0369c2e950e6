/*
 * Holds one rule for each kind of effect a response can have: how to apply it, what can refuse it
 * and how the chairman's traits change its value. RuleOf is the single place where kinds are
 * matched to rules, and the public functions look everything up there. Choosing asks the refusals
 * with raw values, while totals and application both go through ChangeMadeBy, so the amount shown
 * and the amount applied are worked out alike. An effect target carries the region, the shared
 * state and the effect library to whichever function applies the change.
 */
#include "game/events/ResponseRules.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "core/Math.hpp"
#include "game/events/PassiveEffect.hpp"
#include "game/state/Ranges.hpp"
#include "game/world/Loyalty.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

using enum ChairmanEvent::Parameter;

float SpecialOptionFree(const Shared& shared, Personality personality) {
  // The flags are indexed by the number of the personality, so their order has to match the enum.
  // `at` throws for a personality beyond these three instead of reading past the array.
  constexpr std::array flags{&Shared::mobsterSpecialOptionFree, &Shared::schemerSpecialOptionFree,
                             &Shared::subterfugeSpecialOptionFree};
  return (shared.*flags.at(static_cast<std::size_t>(personality))).Value();
}

// What the chairman's traits make of a rise and of a fall.
template <FloatVariable Shared::*ifRising, FloatVariable Shared::*ifFalling>
float Scaled(const Shared& shared, float change) {
  // The sign of the change picks the multiplier: a change of -10 with a falling multiplier of 1.5
  // becomes -15. Zero counts as falling, which makes no difference to the product.
  return change * (shared.*(change > 0 ? ifRising : ifFalling)).Value();
}

float AsItStands(const Shared& /*shared*/, float value) {
  return value;
}

void MoveWithin(float& value, float change, float lowest, float highest) {
  // The lower bound is applied last, so it wins if it ever lies above the upper one; std::clamp
  // would be undefined there.
  value = std::max(std::min(value + change, highest), lowest);
}

// Where an effect lands.
struct EffectTarget {
  Region& region;
  Shared& shared;
  const PassiveEffectLibrary& effectLibrary;
};

bool CanBearTokens(Personality personality, float change, Shared& shared) {
  // Spending may empty the balance but not overdraw it: with 2 tokens a change of -2 is borne, and
  // -3 needs the special option to be free.
  return change >= 0 || SpecialOptionFree(shared, personality) != 0 ||
         AffinityOf(shared, personality).Value() + change >= 0;
}

// A special option that is free takes none of the tokens it asks for.
template <Personality personality>
float TokensTaken(const Shared& shared, float change) {
  return change < 0 && SpecialOptionFree(shared, personality) == 1 ? 0 : change;
}

template <Personality personality>
void ChangeTokensOf(const EffectTarget& target, float change) {
  FloatVariable& tokens = AffinityOf(target.shared, personality);
  // A balance stops at zero, however large the loss.
  tokens.Set(std::max(tokens.Value() + change, 0.0F));
}

void ChangeMoney(const EffectTarget& target, float change) {
  target.shared.currentMoney.Add(change);
}

void ChangeLoyalty(const EffectTarget& target, float change) {
  AddLoyalty(target.shared, change);
}

bool CanBearLoyalty(const Region& /*region*/, Shared& shared, float change) {
  // Loyalty may fall to exactly zero, but no further.
  return shared.loyalty.Value() + change >= 0;
}

void ChangeControl(const EffectTarget& target, float change) {
  target.region.ChangeControl(change);
}

template <float Region::*severity, float Region::*lowest>
void ChangeSeverity(const EffectTarget& target, float change) {
  Region& region = target.region;
  // The floor is the region's own minimum and the ceiling is 1, so 0.9 raised by 0.3 ends at 1.
  MoveWithin(region.*severity, change, region.*lowest, 1);
}

constexpr auto ChangePoliceSeverity = ChangeSeverity<&Region::policeSeverity, &Region::minPoliceSeverity>;
constexpr auto ChangeCartelSeverity = ChangeSeverity<&Region::cartelSeverity, &Region::minCartelSeverity>;

// For a severity, a rise is the cost and a fall the profit.
constexpr auto ScaledPoliceSeverity =
    Scaled<&Shared::eventPoliceSeverityCostMult, &Shared::eventPoliceSeverityProfitMult>;
constexpr auto ScaledCartelSeverity =
    Scaled<&Shared::eventCartelSeverityCostMult, &Shared::eventCartelSeverityProfitMult>;

// Gives the token test the signature that a rule's `canBear` needs; the region plays no part in
// it.
template <Personality personality>
bool CanBearTokensOf(const Region& /*region*/, Shared& shared, float change) {
  return CanBearTokens(personality, change, shared);
}

void DestroyLastRoute(const EffectTarget& target, float /*value*/) {
  // A region without a laboratory has no route to lose, and the effect passes without a trace.
  if (Laboratory* lab = target.region.regionLab) {
    lab->RemoveLastRoute(false);
  }
}

void DestroyLaboratory(const EffectTarget& target, float /*value*/) {
  target.region.RemoveLaboratory(false);
}

void ChangeProduction(const EffectTarget& target, float change) {
  if (Laboratory* lab = target.region.regionLab) {
    lab->baseProduction += change;
    // The level follows production in whole steps, rounded down. A rise of one and a half times
    // `productionPerUpgrade` adds one level, and a fall of half that amount takes one away.
    lab->upgradeLevel += core::FloorToInt(change / Laboratory::productionPerUpgrade);
  }
}

float ModifiedDemand(const Shared& shared, float change) {
  // Unlike the multipliers, the modifier is added: a change of 5 with a profit modifier of 2
  // becomes 7. A change of zero takes the cost modifier.
  const auto& modifier = change > 0 ? shared.eventDemandProfitModifier : shared.eventDemandCostModifier;
  return change + modifier.Value();
}

void ChangeDemand(const EffectTarget& target, float change) {
  // CanBearDemand judged the raw change, and the modifier can still carry the result out of range,
  // so it is held here as well.
  MoveWithin(target.region.localDemand, change, demandRange.least, demandRange.most);
}

bool CanBearDemand(const Region& region, Shared& /*shared*/, float change) {
  const float demand = region.localDemand + change;
  return demandRange.Holds(demand);
}

void StartPassiveEffect(const EffectTarget& target, float index) {
  // The effect's value is used as an index into the library, and nothing starts when the library
  // returns null for it.
  if (const PassiveEffectData* data = target.effectLibrary.GetEffect(index)) {
    target.region.Owner().Add<PassiveEffect>().Init(*data);
  }
}

// What one kind of effect does, if anything, what can stop the player from choosing it, and what the
// chairman's traits make of its value before it is done. A kind without a refusal is always borne: money, for
// one, never stands in the way, since debt is allowed. Refusals go by the raw value.
struct EffectRule {
  // Null means that the kind does nothing, and ApplyResponse skips it.
  void (*apply)(const EffectTarget& target, float change) = nullptr;
  bool (*canBear)(const Region& region, Shared& shared, float value) = nullptr;
  // This one is called without a null check, so a rule that leaves it out needs the default.
  float (*change)(const Shared& shared, float value) = AsItStands;
};

// Every kind has its case and there is no default, so a kind added without a rule stops the build here.
EffectRule RuleOf(ChairmanEvent::Parameter kind) {
  constexpr Personality mobster = Personality::MOBSTER;
  constexpr Personality schemer = Personality::SCHEMER;
  constexpr Personality subterfuge = Personality::SUBTERFUGE;
  switch (kind) {
    // These kinds may stand in a response, but they change nothing and refuse nothing.
    case NONE:
    case PERSONALITY_MOBSTER:
    case PERSONALITY_SCHEMER:
    case PERSONALITY_SUBTERFUGE:
      return {};
    case MONEY:
      // For money, loyalty and control a rise is the profit, so the profit multiplier comes first;
      // the severities have the two the other way round.
      return {ChangeMoney, nullptr, Scaled<&Shared::eventMoneyProfitMult, &Shared::eventMoneyCostMult>};
    case LOYALTY:
      return {ChangeLoyalty, CanBearLoyalty,
              Scaled<&Shared::eventLoyaltyProfitMult, &Shared::eventLoyaltyCostMult>};
    case CONTROL:
      return {ChangeControl, nullptr, Scaled<&Shared::eventControlProfitMult, &Shared::eventControlCostMult>};
    case SEVERITY_POLICE:
      return {ChangePoliceSeverity, nullptr, ScaledPoliceSeverity};
    case SEVERITY_CARTEL:
      return {ChangeCartelSeverity, nullptr, ScaledCartelSeverity};
    case AFFINITY_MOBSTER:
      return {ChangeTokensOf<mobster>, CanBearTokensOf<mobster>, TokensTaken<mobster>};
    case AFFINITY_SCHEMER:
      return {ChangeTokensOf<schemer>, CanBearTokensOf<schemer>, TokensTaken<schemer>};
    case AFFINITY_SUBTERFUGE:
      return {ChangeTokensOf<subterfuge>, CanBearTokensOf<subterfuge>, TokensTaken<subterfuge>};
    case DESTROY_ROUTE:
      return {DestroyLastRoute};
    case DESTROY_LAB:
      return {DestroyLaboratory};
    case PRODUCTION:
      return {ChangeProduction};
    case DEMAND:
      return {ChangeDemand, CanBearDemand, ModifiedDemand};
    case PASSIVE_EFFECT:
      return {StartPassiveEffect};
  }
  return {};  // A number without a name does nothing.
}

float ChangeMadeBy(const ResponseEffect& effect, const Shared& shared) {
  return RuleOf(effect.parameter).change(shared, effect.value);
}

bool CanBear(const ResponseEffect& effect, const Region& region, Shared& shared) {
  const EffectRule rule = RuleOf(effect.parameter);
  return rule.canBear == nullptr || rule.canBear(region, shared, effect.value);
}

}  // namespace

Personality TokenPersonality(ChairmanEvent::Parameter parameter) {
  // The position found here is cast to a Personality, so the order has to follow the enum:
  // AFFINITY_SCHEMER, at position 1, becomes the personality numbered 1.
  constexpr std::array tokens{AFFINITY_MOBSTER, AFFINITY_SCHEMER, AFFINITY_SUBTERFUGE};
  const auto* const found = std::ranges::find(tokens, parameter);
  return found != tokens.end() ? static_cast<Personality>(found - tokens.begin()) : Personality::NONE;
}

bool CanChoose(const EventResponse& response, const Region& region, Shared& shared) {
  // Each effect is judged by itself against the present state. A response without effects can
  // always be chosen.
  return std::ranges::all_of(response.effects,
                             [&](const ResponseEffect& effect) { return CanBear(effect, region, shared); });
}

bool IsOffered(const ChairmanEvent& event, int index, const Region& region, Shared& shared) {
  const auto canChoose = [&](const EventResponse& response) { return CanChoose(response, region, shared); };
  // Responses past the dialog's limit are cut off first, so a fourth one can't count as a choice
  // when the first three are refused.
  const auto shown =
      std::span(event.responses).first(std::min<std::size_t>(event.responses.size(), responsesPerEvent));
  // With all three refused, index 0 is offered and 1 and 2 are not. `std::ssize` keeps the
  // comparison with `index` signed.
  return (index < std::ssize(shown) && canChoose(shown[index])) ||
         (index == 0 && std::ranges::none_of(shown, canChoose));
}

bool CanRefuse(ChairmanEvent::Parameter kind) {
  // Read from the rule itself, so a kind that gains or loses its refusal needs no second change
  // here.
  return RuleOf(kind).canBear != nullptr;
}

float TotalChange(const EventResponse& response, ChairmanEvent::Parameter kind, const Shared& shared) {
  float total = 0;
  for (const ResponseEffect& effect : response.effects) {
    // Each effect is scaled before it is added. Money of -100 and +40, with a cost multiplier of
    // 1.5 and a profit multiplier of 1, makes -150 + 40 = -110, whereas scaling the sum of -60
    // would give -90.
    total += effect.parameter == kind ? ChangeMadeBy(effect, shared) : 0;
  }
  return total;
}

void ApplyResponse(const EventResponse& response, Region& region, Shared& shared,
                   const PassiveEffectLibrary& effectLibrary) {
  const EffectTarget target{region, shared, effectLibrary};
  for (const ResponseEffect& effect : response.effects) {
    if (const EffectRule rule = RuleOf(effect.parameter); rule.apply != nullptr) {
      // The change is worked out just before its effect is applied, so it sees the shared state as
      // the earlier effects left it.
      rule.apply(target, ChangeMadeBy(effect, shared));
    }
  }
}

std::optional<ChainedEventInfo> DrawFollowUp(const ChairmanEvent& event, int index, Region& region,
                                             core::Random& random) {
  // The static_cast checks nothing, so IsChained has to be asked first.
  const ChainedEventInfo* link =
      event.IsChained() ? static_cast<const ChairmanChainEvent&>(event).Resolve(index, random) : nullptr;
  if (link == nullptr) {
    return std::nullopt;
  }
  // The region is set on a copy, which leaves the event's own link as it was.
  ChainedEventInfo followUp = *link;
  followUp.targetRegion = &region;
  return followUp;
}

}  // namespace game
