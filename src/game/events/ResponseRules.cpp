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

bool CanBear(const ResponseEffect& effect, const Region& region, Shared& shared) {
  if (const Personality personality = TokenPersonality(effect.parameter); personality != Personality::NONE) {
    return effect.value >= 0 || SpecialOptionFree(shared, personality) != 0 ||
           AffinityOf(shared, personality).Value() + effect.value >= 0;
  }
  if (effect.parameter == DEMAND) {
    const float demand = region.localDemand + effect.value;
    return demand >= lowestDemand && demand <= highestDemand;
  }
  return effect.parameter != LOYALTY || shared.loyalty.Value() + effect.value >= 0;
}

float Scaled(float change, const FloatVariable& ifRising, const FloatVariable& ifFalling) {
  return change * (change > 0 ? ifRising : ifFalling).Value();
}

void MoveWithin(float& value, float change, float lowest, float highest) {
  value = std::max(std::min(value + change, highest), lowest);
}

void ChangeTokens(Shared& shared, Personality personality, float change) {
  if (change < 0 && SpecialOptionFree(shared, personality) == 1) {
    return;
  }
  FloatVariable& tokens = AffinityOf(shared, personality);
  tokens.Set(std::max(tokens.Value() + change, 0.0F));
}

void ChangeDemand(Region& region, const Shared& shared, float change) {
  const auto& modifier = change > 0 ? shared.eventDemandProfitModifier : shared.eventDemandCostModifier;
  MoveWithin(region.localDemand, change + modifier.Value(), lowestDemand, highestDemand);
}

void ChangeProduction(Laboratory* lab, float change) {
  if (lab != nullptr) {
    lab->baseProduction += change;
    lab->upgradeLevel += core::FloorToInt(change / Laboratory::productionPerUpgrade);
  }
}

void DestroyLastRoute(Laboratory* lab) {
  if (lab != nullptr) {
    lab->RemoveLastRoute(false);
  }
}

void StartPassiveEffect(Region& region, const PassiveEffectData* data) {
  if (data != nullptr) {
    region.Owner().Add<PassiveEffect>().Init(*data);
  }
}

void ApplyEffect(const ResponseEffect& effect, Region& region, Shared& shared,
                 const PassiveEffectLibrary& effectLibrary) {
  const float value = effect.value;
  switch (effect.parameter) {
    case MONEY:
      return shared.currentMoney.Add(Scaled(value, shared.eventMoneyProfitMult, shared.eventMoneyCostMult));
    case LOYALTY:
      return AddLoyalty(shared, Scaled(value, shared.eventLoyaltyProfitMult, shared.eventLoyaltyCostMult));
    case CONTROL:
      return region.ChangeControl(Scaled(value, shared.eventControlProfitMult, shared.eventControlCostMult));
    case SEVERITY_POLICE:
      return MoveWithin(
          region.policeSeverity,
          Scaled(value, shared.eventPoliceSeverityCostMult, shared.eventPoliceSeverityProfitMult),
          region.minPoliceSeverity, 1);
    case SEVERITY_CARTEL:
      return MoveWithin(
          region.cartelSeverity,
          Scaled(value, shared.eventCartelSeverityCostMult, shared.eventCartelSeverityProfitMult),
          region.minCartelSeverity, 1);
    case AFFINITY_MOBSTER:
    case AFFINITY_SCHEMER:
    case AFFINITY_SUBTERFUGE:
      return ChangeTokens(shared, TokenPersonality(effect.parameter), value);
    case DESTROY_ROUTE:
      return DestroyLastRoute(region.regionLab);
    case DESTROY_LAB:
      return region.RemoveLaboratory(false);
    case PRODUCTION:
      return ChangeProduction(region.regionLab, value);
    case DEMAND:
      return ChangeDemand(region, shared, value);
    case PASSIVE_EFFECT:
      return StartPassiveEffect(region, effectLibrary.GetEffect(value));
    default:
      return;
  }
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

void ApplyResponse(const EventResponse& response, Region& region, Shared& shared,
                   const PassiveEffectLibrary& effectLibrary) {
  for (const ResponseEffect& effect : response.effects) {
    ApplyEffect(effect, region, shared, effectLibrary);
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
