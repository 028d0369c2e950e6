#include "game/events/ResponseRules.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "core/Math.hpp"
#include "game/events/PassiveEffect.hpp"
#include "game/world/Loyalty.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

using enum ChairmanEvent::Parameter;

constexpr float lowestDemand = 0.5F;
constexpr float highestDemand = 5;

float SpecialOptionFree(const Shared& shared, Personality personality) {
  constexpr std::array flags{&Shared::mobsterSpecialOptionFree, &Shared::schemerSpecialOptionFree,
                             &Shared::subterfugeSpecialOptionFree};
  return (shared.*flags.at(static_cast<std::size_t>(personality))).Value();
}

float Scaled(float change, const FloatVariable& ifRising, const FloatVariable& ifFalling) {
  return change * (change > 0 ? ifRising : ifFalling).Value();
}

void MoveWithin(float& value, float change, float lowest, float highest) {
  value = std::max(std::min(value + change, highest), lowest);
}

// Where an effect lands.
struct EffectTarget {
  Region& region;
  Shared& shared;
  const PassiveEffectLibrary& effectLibrary;
};

bool CanBearTokens(Personality personality, float change, Shared& shared) {
  return change >= 0 || SpecialOptionFree(shared, personality) != 0 ||
         AffinityOf(shared, personality).Value() + change >= 0;
}

void ChangeTokens(Personality personality, float change, Shared& shared) {
  if (change < 0 && SpecialOptionFree(shared, personality) == 1) {
    return;
  }
  FloatVariable& tokens = AffinityOf(shared, personality);
  tokens.Set(std::max(tokens.Value() + change, 0.0F));
}

void ChangeMoney(const EffectTarget& target, float change) {
  Shared& shared = target.shared;
  shared.currentMoney.Add(Scaled(change, shared.eventMoneyProfitMult, shared.eventMoneyCostMult));
}

void ChangeLoyalty(const EffectTarget& target, float change) {
  Shared& shared = target.shared;
  AddLoyalty(shared, Scaled(change, shared.eventLoyaltyProfitMult, shared.eventLoyaltyCostMult));
}

bool CanBearLoyalty(const Region& /*region*/, Shared& shared, float change) {
  return shared.loyalty.Value() + change >= 0;
}

void ChangeControl(const EffectTarget& target, float change) {
  const Shared& shared = target.shared;
  target.region.ChangeControl(Scaled(change, shared.eventControlProfitMult, shared.eventControlCostMult));
}

// For a severity, a rise is the cost and a fall the profit.
template <float Region::*severity, float Region::*lowest, FloatVariable Shared::*ifRising,
          FloatVariable Shared::*ifFalling>
void ChangeSeverity(const EffectTarget& target, float change) {
  Region& region = target.region;
  MoveWithin(region.*severity, Scaled(change, target.shared.*ifRising, target.shared.*ifFalling),
             region.*lowest, 1);
}

constexpr auto ChangePoliceSeverity =
    ChangeSeverity<&Region::policeSeverity, &Region::minPoliceSeverity, &Shared::eventPoliceSeverityCostMult,
                   &Shared::eventPoliceSeverityProfitMult>;
constexpr auto ChangeCartelSeverity =
    ChangeSeverity<&Region::cartelSeverity, &Region::minCartelSeverity, &Shared::eventCartelSeverityCostMult,
                   &Shared::eventCartelSeverityProfitMult>;

template <Personality personality>
void ChangeTokensOf(const EffectTarget& target, float change) {
  ChangeTokens(personality, change, target.shared);
}

template <Personality personality>
bool CanBearTokensOf(const Region& /*region*/, Shared& shared, float change) {
  return CanBearTokens(personality, change, shared);
}

void DestroyLastRoute(const EffectTarget& target, float /*value*/) {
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
    lab->upgradeLevel += core::FloorToInt(change / Laboratory::productionPerUpgrade);
  }
}

void ChangeDemand(const EffectTarget& target, float change) {
  const Shared& shared = target.shared;
  const auto& modifier = change > 0 ? shared.eventDemandProfitModifier : shared.eventDemandCostModifier;
  MoveWithin(target.region.localDemand, change + modifier.Value(), lowestDemand, highestDemand);
}

bool CanBearDemand(const Region& region, Shared& /*shared*/, float change) {
  const float demand = region.localDemand + change;
  return demand >= lowestDemand && demand <= highestDemand;
}

void StartPassiveEffect(const EffectTarget& target, float index) {
  if (const PassiveEffectData* data = target.effectLibrary.GetEffect(index)) {
    target.region.Owner().Add<PassiveEffect>().Init(*data);
  }
}

// What one kind of effect does, if anything, and what can stop the player from choosing it. A kind without a
// refusal is always borne: money, for one, never stands in the way, since debt is allowed.
struct EffectRule {
  void (*apply)(const EffectTarget& target, float value) = nullptr;
  bool (*canBear)(const Region& region, Shared& shared, float value) = nullptr;
};

// Every kind has its case and there is no default, so a kind added without a rule stops the build here.
EffectRule RuleOf(ChairmanEvent::Parameter kind) {
  constexpr Personality mobster = Personality::MOBSTER;
  constexpr Personality schemer = Personality::SCHEMER;
  constexpr Personality subterfuge = Personality::SUBTERFUGE;
  switch (kind) {
    case NONE:
    case PERSONALITY_MOBSTER:
    case PERSONALITY_SCHEMER:
    case PERSONALITY_SUBTERFUGE:
      return {};
    case MONEY:
      return {ChangeMoney};
    case LOYALTY:
      return {ChangeLoyalty, CanBearLoyalty};
    case CONTROL:
      return {ChangeControl};
    case SEVERITY_POLICE:
      return {ChangePoliceSeverity};
    case SEVERITY_CARTEL:
      return {ChangeCartelSeverity};
    case AFFINITY_MOBSTER:
      return {ChangeTokensOf<mobster>, CanBearTokensOf<mobster>};
    case AFFINITY_SCHEMER:
      return {ChangeTokensOf<schemer>, CanBearTokensOf<schemer>};
    case AFFINITY_SUBTERFUGE:
      return {ChangeTokensOf<subterfuge>, CanBearTokensOf<subterfuge>};
    case DESTROY_ROUTE:
      return {DestroyLastRoute};
    case DESTROY_LAB:
      return {DestroyLaboratory};
    case PRODUCTION:
      return {ChangeProduction};
    case DEMAND:
      return {ChangeDemand, CanBearDemand};
    case PASSIVE_EFFECT:
      return {StartPassiveEffect};
  }
  return {};  // A number without a name does nothing.
}

bool CanBear(const ResponseEffect& effect, const Region& region, Shared& shared) {
  const EffectRule rule = RuleOf(effect.parameter);
  return rule.canBear == nullptr || rule.canBear(region, shared, effect.value);
}

}  // namespace

Personality TokenPersonality(ChairmanEvent::Parameter parameter) {
  constexpr std::array tokens{AFFINITY_MOBSTER, AFFINITY_SCHEMER, AFFINITY_SUBTERFUGE};
  const auto* const found = std::ranges::find(tokens, parameter);
  return found != tokens.end() ? static_cast<Personality>(found - tokens.begin()) : Personality::NONE;
}

bool CanChoose(const EventResponse& response, const Region& region, Shared& shared) {
  return std::ranges::all_of(response.effects,
                             [&](const ResponseEffect& effect) { return CanBear(effect, region, shared); });
}

bool IsOffered(const ChairmanEvent& event, int index, const Region& region, Shared& shared) {
  const auto canChoose = [&](const EventResponse& response) { return CanChoose(response, region, shared); };
  const auto shown =
      std::span(event.responses).first(std::min<std::size_t>(event.responses.size(), responsesPerEvent));
  return (index < std::ssize(shown) && canChoose(shown[index])) ||
         (index == 0 && std::ranges::none_of(shown, canChoose));
}

bool CanRefuse(ChairmanEvent::Parameter kind) {
  return RuleOf(kind).canBear != nullptr;
}

void ApplyResponse(const EventResponse& response, Region& region, Shared& shared,
                   const PassiveEffectLibrary& effectLibrary) {
  const EffectTarget target{region, shared, effectLibrary};
  for (const ResponseEffect& effect : response.effects) {
    if (const EffectRule rule = RuleOf(effect.parameter); rule.apply != nullptr) {
      rule.apply(target, effect.value);
    }
  }
}

std::optional<ChainedEventInfo> DrawFollowUp(const ChairmanEvent& event, int index, Region& region,
                                             core::Random& random) {
  const ChainedEventInfo* link =
      event.IsChained() ? static_cast<const ChairmanChainEvent&>(event).Resolve(index, random) : nullptr;
  if (link == nullptr) {
    return std::nullopt;
  }
  ChainedEventInfo followUp = *link;
  followUp.targetRegion = &region;
  return followUp;
}

}  // namespace game
