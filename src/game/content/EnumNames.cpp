#include "game/content/EnumNames.hpp"

#include <array>

namespace game {
namespace {

// The table for an enumeration that ends at `last`; a missing or surplus name does not compile.
template <auto last, class... Names>
constexpr auto NamesUpTo(const Names&... names) {
  static_assert(sizeof...(names) == static_cast<std::size_t>(last) + 1);
  return std::array{std::string_view(names)...};
}

}  // namespace

NameTable NamesOf(ChairmanEvent::Parameter /*kind*/) {
  static constexpr auto names = NamesUpTo<ChairmanEvent::Parameter::PASSIVE_EFFECT>(
      "NONE", "MONEY", "LOYALTY", "CONTROL", "SEVERITY_POLICE", "SEVERITY_CARTEL", "AFFINITY_MOBSTER",
      "AFFINITY_SCHEMER", "AFFINITY_SUBTERFUGE", "PERSONALITY_MOBSTER", "PERSONALITY_SCHEMER",
      "PERSONALITY_SUBTERFUGE", "DESTROY_ROUTE", "DESTROY_LAB", "PRODUCTION", "DEMAND", "PASSIVE_EFFECT");
  return names;
}

NameTable NamesOf(ChairmanEvent::EventNature /*kind*/) {
  static constexpr auto names = NamesUpTo<ChairmanEvent::EventNature::GENERAL>("POLICE", "CARTEL", "GENERAL");
  return names;
}

NameTable NamesOf(ChairmanEvent::EventPersonality /*kind*/) {
  static constexpr auto names =
      NamesUpTo<ChairmanEvent::EventPersonality::SUBTERFUGE>("ANY", "CAPITALIST", "SCHEMER", "SUBTERFUGE");
  return names;
}

NameTable NamesOf(ChairmanTraitEffect::Parameter /*kind*/) {
  static constexpr auto names = NamesUpTo<ChairmanTraitEffect::Parameter::SCHEMER_SPECIAL_OPTION_FREE>(
      "NONE", "BUILDING_COST_MULT", "BUILDING_REFUND_MULT", "CAPTURE_GAIN_MULT", "CONTROL_GAIN_MULT",
      "CONTROL_LOSSPERTICK_MULT", "NOTORIETY_GAIN_MULT", "LOYALTY_LOSS_THRESHOLD",
      "POLICE_SEVERITY_GAINPERTICK_MULT", "POLICE_SEVERITY_LOSSPERTICK_MULT",
      "CARTEL_SEVERITY_GAINPERTICK_MULT", "CARTEL_SEVERITY_LOSSPERTICK_MULT", "EVENT_MONEY_COST_MULT",
      "EVENT_MONEY_PROFIT_MULT", "EVENT_LOYALTY_COST_MULT", "EVENT_LOYALTY_PROFIT_MULT",
      "EVENT_CONTROL_COST_MULT", "EVENT_CONTROL_PROFIT_MULT", "EVENT_POLICESEVERITY_COST_MULT",
      "EVENT_POLICESEVERITY_PROFIT_MULT", "EVENT_CARTELSEVERITY_COST_MULT",
      "EVENT_CARTELSEVERITY_PROFIT_MULT", "EVENT_DEMAND_COST_MODIFIER", "EVENT_DEMAND_PROFIT_MODIFIER",
      "MOBSTER_SPECIAL_OPTION_FREE", "SUBTERFUGE_SPECIAL_OPTION_FREE", "SCHEMER_SPECIAL_OPTION_FREE");
  return names;
}

NameTable NamesOf(Upgrade::CostType /*kind*/) {
  static constexpr auto names = NamesUpTo<Upgrade::CostType::AFFINITY_SCHEMER>(
      "MONEY", "AFFINITY_MOBSTER", "AFFINITY_SUBTERFUGE", "AFFINITY_SCHEMER");
  return names;
}

NameTable NamesOf(UpgradeEffect::Parameter /*kind*/) {
  static constexpr auto names = NamesUpTo<UpgradeEffect::Parameter::EVENT_C_SEVERITY_PROFIT>(
      "NONE", "LAB_PRODUCTION", "LOCAL_LAB_PRODUCTION", "LAB_COST", "LAB_REFUND", "MAX_LABS",
      "MAX_ROUTES_PER_LAB", "ROUTE_REFUND", "ROUTE_COST", "ENABLE_AIR_ROUTES", "ENABLE_MARITIME_ROUTES",
      "ENABLE_REROUTING", "AFFINITY_MOBSTER", "AFFINITY_SUBTERFUGE", "AFFINITY_SCHEMER",
      "PERSONALITY_MOBSTER", "PERSONALITY_SUBTERFUGE", "PERSONALITY_SCHEMER", "CAPTURE_PROGRESS",
      "SEVERITY_P_GAIN_PER_TICK", "SEVERITY_P_LOSS_PER_TICK", "SEVERITY_C_GAIN_PER_TICK",
      "SEVERITY_C_LOSS_PER_TICK", "MARKET_CONTROL_GAIN_PER_TICK", "MARKET_CONTROL_LOSS_PER_TICK",
      "CAPTURE_GAIN_PER_TICK", "CAPTURE_LOSS_AMOUNT", "LOYALTY_LOSS_THRESHOLD", "LOYALTY_LOSS_PER_TICK",
      "EVENT_MONEY_COST", "EVENT_MONEY_PROFIT", "EVENT_LOYALTY_COST", "EVENT_LOYALTY_PROFIT",
      "EVENT_MARKET_CONTROL_COST", "EVENT_MARKET_CONTROL_PROFIT", "EVENT_P_SEVERITY_COST",
      "EVENT_P_SEVERITY_PROFIT", "EVENT_C_SEVERITY_COST", "EVENT_C_SEVERITY_PROFIT");
  return names;
}

}  // namespace game
