#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/content/ChairmanEvent.hpp"
#include "game/content/ChairmanTrait.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/content/Upgrade.hpp"

namespace game {

// The name of a value, or nothing for a number without one. Each comes from a switch without a default, so
// that a value added to an enumeration without a name stops the build here.
constexpr std::string_view NameOf(ChairmanEvent::Parameter value) {
  switch (value) {
    using enum ChairmanEvent::Parameter;
    case NONE:
      return "NONE";
    case MONEY:
      return "MONEY";
    case LOYALTY:
      return "LOYALTY";
    case CONTROL:
      return "CONTROL";
    case SEVERITY_POLICE:
      return "SEVERITY_POLICE";
    case SEVERITY_CARTEL:
      return "SEVERITY_CARTEL";
    case AFFINITY_MOBSTER:
      return "AFFINITY_MOBSTER";
    case AFFINITY_SCHEMER:
      return "AFFINITY_SCHEMER";
    case AFFINITY_SUBTERFUGE:
      return "AFFINITY_SUBTERFUGE";
    case PERSONALITY_MOBSTER:
      return "PERSONALITY_MOBSTER";
    case PERSONALITY_SCHEMER:
      return "PERSONALITY_SCHEMER";
    case PERSONALITY_SUBTERFUGE:
      return "PERSONALITY_SUBTERFUGE";
    case DESTROY_ROUTE:
      return "DESTROY_ROUTE";
    case DESTROY_LAB:
      return "DESTROY_LAB";
    case PRODUCTION:
      return "PRODUCTION";
    case DEMAND:
      return "DEMAND";
    case PASSIVE_EFFECT:
      return "PASSIVE_EFFECT";
  }
  return {};
}

constexpr std::string_view NameOf(ChairmanEvent::EventNature value) {
  switch (value) {
    using enum ChairmanEvent::EventNature;
    case POLICE:
      return "POLICE";
    case CARTEL:
      return "CARTEL";
    case GENERAL:
      return "GENERAL";
  }
  return {};
}

constexpr std::string_view NameOf(ChairmanEvent::EventPersonality value) {
  switch (value) {
    using enum ChairmanEvent::EventPersonality;
    case ANY:
      return "ANY";
    case CAPITALIST:
      return "CAPITALIST";
    case SCHEMER:
      return "SCHEMER";
    case SUBTERFUGE:
      return "SUBTERFUGE";
  }
  return {};
}

constexpr std::string_view NameOf(PassiveEffectData::Effect value) {
  switch (value) {
    using enum PassiveEffectData::Effect;
    case NONE:
      return "NONE";
    case LAB_PRODUCTION:
      return "LAB_PRODUCTION";
    case POLICE_SEVERITY:
      return "POLICE_SEVERITY";
    case CARTEL_SEVERITY:
      return "CARTEL_SEVERITY";
    case DEMAND:
      return "DEMAND";
  }
  return {};
}

constexpr std::string_view NameOf(ChairmanTraitEffect::Parameter value) {
  switch (value) {
    using enum ChairmanTraitEffect::Parameter;
    case NONE:
      return "NONE";
    case BUILDING_COST_MULT:
      return "BUILDING_COST_MULT";
    case BUILDING_REFUND_MULT:
      return "BUILDING_REFUND_MULT";
    case CAPTURE_GAIN_MULT:
      return "CAPTURE_GAIN_MULT";
    case CONTROL_GAIN_MULT:
      return "CONTROL_GAIN_MULT";
    case CONTROL_LOSSPERTICK_MULT:
      return "CONTROL_LOSSPERTICK_MULT";
    case NOTORIETY_GAIN_MULT:
      return "NOTORIETY_GAIN_MULT";
    case LOYALTY_LOSS_THRESHOLD:
      return "LOYALTY_LOSS_THRESHOLD";
    case POLICE_SEVERITY_GAINPERTICK_MULT:
      return "POLICE_SEVERITY_GAINPERTICK_MULT";
    case POLICE_SEVERITY_LOSSPERTICK_MULT:
      return "POLICE_SEVERITY_LOSSPERTICK_MULT";
    case CARTEL_SEVERITY_GAINPERTICK_MULT:
      return "CARTEL_SEVERITY_GAINPERTICK_MULT";
    case CARTEL_SEVERITY_LOSSPERTICK_MULT:
      return "CARTEL_SEVERITY_LOSSPERTICK_MULT";
    case EVENT_MONEY_COST_MULT:
      return "EVENT_MONEY_COST_MULT";
    case EVENT_MONEY_PROFIT_MULT:
      return "EVENT_MONEY_PROFIT_MULT";
    case EVENT_LOYALTY_COST_MULT:
      return "EVENT_LOYALTY_COST_MULT";
    case EVENT_LOYALTY_PROFIT_MULT:
      return "EVENT_LOYALTY_PROFIT_MULT";
    case EVENT_CONTROL_COST_MULT:
      return "EVENT_CONTROL_COST_MULT";
    case EVENT_CONTROL_PROFIT_MULT:
      return "EVENT_CONTROL_PROFIT_MULT";
    case EVENT_POLICESEVERITY_COST_MULT:
      return "EVENT_POLICESEVERITY_COST_MULT";
    case EVENT_POLICESEVERITY_PROFIT_MULT:
      return "EVENT_POLICESEVERITY_PROFIT_MULT";
    case EVENT_CARTELSEVERITY_COST_MULT:
      return "EVENT_CARTELSEVERITY_COST_MULT";
    case EVENT_CARTELSEVERITY_PROFIT_MULT:
      return "EVENT_CARTELSEVERITY_PROFIT_MULT";
    case EVENT_DEMAND_COST_MODIFIER:
      return "EVENT_DEMAND_COST_MODIFIER";
    case EVENT_DEMAND_PROFIT_MODIFIER:
      return "EVENT_DEMAND_PROFIT_MODIFIER";
    case MOBSTER_SPECIAL_OPTION_FREE:
      return "MOBSTER_SPECIAL_OPTION_FREE";
    case SUBTERFUGE_SPECIAL_OPTION_FREE:
      return "SUBTERFUGE_SPECIAL_OPTION_FREE";
    case SCHEMER_SPECIAL_OPTION_FREE:
      return "SCHEMER_SPECIAL_OPTION_FREE";
  }
  return {};
}

constexpr std::string_view NameOf(Upgrade::CostType value) {
  switch (value) {
    using enum Upgrade::CostType;
    case MONEY:
      return "MONEY";
    case AFFINITY_MOBSTER:
      return "AFFINITY_MOBSTER";
    case AFFINITY_SUBTERFUGE:
      return "AFFINITY_SUBTERFUGE";
    case AFFINITY_SCHEMER:
      return "AFFINITY_SCHEMER";
  }
  return {};
}

constexpr std::string_view NameOf(UpgradeEffect::Parameter value) {
  switch (value) {
    using enum UpgradeEffect::Parameter;
    case NONE:
      return "NONE";
    case LAB_PRODUCTION:
      return "LAB_PRODUCTION";
    case LOCAL_LAB_PRODUCTION:
      return "LOCAL_LAB_PRODUCTION";
    case LAB_COST:
      return "LAB_COST";
    case LAB_REFUND:
      return "LAB_REFUND";
    case MAX_LABS:
      return "MAX_LABS";
    case MAX_ROUTES_PER_LAB:
      return "MAX_ROUTES_PER_LAB";
    case ROUTE_REFUND:
      return "ROUTE_REFUND";
    case ROUTE_COST:
      return "ROUTE_COST";
    case ENABLE_AIR_ROUTES:
      return "ENABLE_AIR_ROUTES";
    case ENABLE_MARITIME_ROUTES:
      return "ENABLE_MARITIME_ROUTES";
    case ENABLE_REROUTING:
      return "ENABLE_REROUTING";
    case AFFINITY_MOBSTER:
      return "AFFINITY_MOBSTER";
    case AFFINITY_SUBTERFUGE:
      return "AFFINITY_SUBTERFUGE";
    case AFFINITY_SCHEMER:
      return "AFFINITY_SCHEMER";
    case PERSONALITY_MOBSTER:
      return "PERSONALITY_MOBSTER";
    case PERSONALITY_SUBTERFUGE:
      return "PERSONALITY_SUBTERFUGE";
    case PERSONALITY_SCHEMER:
      return "PERSONALITY_SCHEMER";
    case CAPTURE_PROGRESS:
      return "CAPTURE_PROGRESS";
    case SEVERITY_P_GAIN_PER_TICK:
      return "SEVERITY_P_GAIN_PER_TICK";
    case SEVERITY_P_LOSS_PER_TICK:
      return "SEVERITY_P_LOSS_PER_TICK";
    case SEVERITY_C_GAIN_PER_TICK:
      return "SEVERITY_C_GAIN_PER_TICK";
    case SEVERITY_C_LOSS_PER_TICK:
      return "SEVERITY_C_LOSS_PER_TICK";
    case MARKET_CONTROL_GAIN_PER_TICK:
      return "MARKET_CONTROL_GAIN_PER_TICK";
    case MARKET_CONTROL_LOSS_PER_TICK:
      return "MARKET_CONTROL_LOSS_PER_TICK";
    case CAPTURE_GAIN_PER_TICK:
      return "CAPTURE_GAIN_PER_TICK";
    case CAPTURE_LOSS_AMOUNT:
      return "CAPTURE_LOSS_AMOUNT";
    case LOYALTY_LOSS_THRESHOLD:
      return "LOYALTY_LOSS_THRESHOLD";
    case LOYALTY_LOSS_PER_TICK:
      return "LOYALTY_LOSS_PER_TICK";
    case EVENT_MONEY_COST:
      return "EVENT_MONEY_COST";
    case EVENT_MONEY_PROFIT:
      return "EVENT_MONEY_PROFIT";
    case EVENT_LOYALTY_COST:
      return "EVENT_LOYALTY_COST";
    case EVENT_LOYALTY_PROFIT:
      return "EVENT_LOYALTY_PROFIT";
    case EVENT_MARKET_CONTROL_COST:
      return "EVENT_MARKET_CONTROL_COST";
    case EVENT_MARKET_CONTROL_PROFIT:
      return "EVENT_MARKET_CONTROL_PROFIT";
    case EVENT_P_SEVERITY_COST:
      return "EVENT_P_SEVERITY_COST";
    case EVENT_P_SEVERITY_PROFIT:
      return "EVENT_P_SEVERITY_PROFIT";
    case EVENT_C_SEVERITY_COST:
      return "EVENT_C_SEVERITY_COST";
    case EVENT_C_SEVERITY_PROFIT:
      return "EVENT_C_SEVERITY_PROFIT";
  }
  return {};
}

// How many values have names: they run from 0 up to the first number that has none.
template <class Enum>
constexpr std::size_t NameCount() {
  std::size_t count = 0;
  while (!NameOf(static_cast<Enum>(count)).empty()) {
    ++count;
  }
  return count;
}

// Whether `holds` is true of every value that has a name. For checks at compile time that a table leaves none
// out.
template <class Enum>
constexpr bool EveryNamed(auto holds) {
  for (std::size_t number = 0; number < NameCount<Enum>(); ++number) {
    if (!holds(static_cast<Enum>(number))) {
      return false;
    }
  }
  return true;
}

using NameTable = std::span<const std::string_view>;

// The names that writers use for an enumeration's values, in the order of their numbers. The argument only
// chooses the enumeration.
NameTable NamesOf(ChairmanEvent::Parameter);
NameTable NamesOf(ChairmanEvent::EventNature);
NameTable NamesOf(ChairmanEvent::EventPersonality);
NameTable NamesOf(PassiveEffectData::Effect);
NameTable NamesOf(ChairmanTraitEffect::Parameter);
NameTable NamesOf(Upgrade::CostType);
NameTable NamesOf(UpgradeEffect::Parameter);

template <class Enum>
bool HasName(Enum value) {
  return static_cast<std::size_t>(value) < NamesOf(value).size();
}

// A value without a name is written as its number.
template <class Enum>
std::string EnumName(Enum value) {
  return HasName(value) ? std::string(NamesOf(value)[static_cast<std::size_t>(value)])
                        : std::to_string(static_cast<int>(value));
}

}  // namespace game
