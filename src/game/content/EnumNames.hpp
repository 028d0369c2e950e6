/*
 * Gives enumeration values their spelling as text, both at compile time and at run time. The
 * NameOf overloads are the source: NameCount probes them from 0 upwards, and the tables behind
 * NamesOf are filled from them in number order. HasName and EnumName then work on those tables
 * alone, as do callers that look a name up to get its number. A new enumeration therefore needs a
 * NameOf overload, plus a declaration and a definition of NamesOf, before those helpers accept it.
 */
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
// that a value added to an enumeration without a name stops the build here. A name is its value's spelling.
#define GAME_NAMED_CASE(value) \
  case value:                  \
    return #value

constexpr std::string_view NameOf(ChairmanEvent::Parameter value) {
  // The using declaration inside the switch lets the labels stand unqualified, and since the macro
  // turns its argument into text as written, the name comes out unqualified too. It ends with the
  // switch, so names such as NONE that several enumerations share don't clash.
  switch (value) {
    using enum ChairmanEvent::Parameter;
    // Renaming an enumerator changes this text with it, and so also which names ParseEnumNumber
    // accepts in table cells.
    GAME_NAMED_CASE(NONE);
    GAME_NAMED_CASE(MONEY);
    GAME_NAMED_CASE(LOYALTY);
    GAME_NAMED_CASE(CONTROL);
    GAME_NAMED_CASE(SEVERITY_POLICE);
    GAME_NAMED_CASE(SEVERITY_CARTEL);
    GAME_NAMED_CASE(AFFINITY_MOBSTER);
    GAME_NAMED_CASE(AFFINITY_SCHEMER);
    GAME_NAMED_CASE(AFFINITY_SUBTERFUGE);
    GAME_NAMED_CASE(PERSONALITY_MOBSTER);
    GAME_NAMED_CASE(PERSONALITY_SCHEMER);
    GAME_NAMED_CASE(PERSONALITY_SUBTERFUGE);
    GAME_NAMED_CASE(DESTROY_ROUTE);
    GAME_NAMED_CASE(DESTROY_LAB);
    GAME_NAMED_CASE(PRODUCTION);
    GAME_NAMED_CASE(DEMAND);
    GAME_NAMED_CASE(PASSIVE_EFFECT);
  }
  // Reached by a number that matches no case, as a cast can produce. The empty result is what
  // stops the count in NameCount, so it must stay empty and not become a placeholder text.
  return {};
}

constexpr std::string_view NameOf(ChairmanEvent::EventNature value) {
  switch (value) {
    using enum ChairmanEvent::EventNature;
    GAME_NAMED_CASE(POLICE);
    GAME_NAMED_CASE(CARTEL);
    GAME_NAMED_CASE(GENERAL);
  }
  return {};
}

constexpr std::string_view NameOf(ChairmanEvent::EventPersonality value) {
  switch (value) {
    using enum ChairmanEvent::EventPersonality;
    GAME_NAMED_CASE(ANY);
    GAME_NAMED_CASE(CAPITALIST);
    GAME_NAMED_CASE(SCHEMER);
    GAME_NAMED_CASE(SUBTERFUGE);
  }
  return {};
}

// The names cover 0 (NONE) to 4 (DEMAND), so 5 gives an empty view and NameCount is 5.
constexpr std::string_view NameOf(PassiveEffectData::Effect value) {
  switch (value) {
    using enum PassiveEffectData::Effect;
    GAME_NAMED_CASE(NONE);
    GAME_NAMED_CASE(LAB_PRODUCTION);
    GAME_NAMED_CASE(POLICE_SEVERITY);
    GAME_NAMED_CASE(CARTEL_SEVERITY);
    GAME_NAMED_CASE(DEMAND);
  }
  return {};
}

// The order of the cases has no effect on the tables, which follow the numbers of the enumeration
// itself.
constexpr std::string_view NameOf(ChairmanTraitEffect::Parameter value) {
  switch (value) {
    using enum ChairmanTraitEffect::Parameter;
    GAME_NAMED_CASE(NONE);
    GAME_NAMED_CASE(BUILDING_COST_MULT);
    GAME_NAMED_CASE(BUILDING_REFUND_MULT);
    GAME_NAMED_CASE(CAPTURE_GAIN_MULT);
    GAME_NAMED_CASE(CONTROL_GAIN_MULT);
    GAME_NAMED_CASE(CONTROL_LOSSPERTICK_MULT);
    GAME_NAMED_CASE(NOTORIETY_GAIN_MULT);
    GAME_NAMED_CASE(LOYALTY_LOSS_THRESHOLD);
    GAME_NAMED_CASE(POLICE_SEVERITY_GAINPERTICK_MULT);
    GAME_NAMED_CASE(POLICE_SEVERITY_LOSSPERTICK_MULT);
    GAME_NAMED_CASE(CARTEL_SEVERITY_GAINPERTICK_MULT);
    GAME_NAMED_CASE(CARTEL_SEVERITY_LOSSPERTICK_MULT);
    GAME_NAMED_CASE(EVENT_MONEY_COST_MULT);
    GAME_NAMED_CASE(EVENT_MONEY_PROFIT_MULT);
    GAME_NAMED_CASE(EVENT_LOYALTY_COST_MULT);
    GAME_NAMED_CASE(EVENT_LOYALTY_PROFIT_MULT);
    GAME_NAMED_CASE(EVENT_CONTROL_COST_MULT);
    GAME_NAMED_CASE(EVENT_CONTROL_PROFIT_MULT);
    GAME_NAMED_CASE(EVENT_POLICESEVERITY_COST_MULT);
    GAME_NAMED_CASE(EVENT_POLICESEVERITY_PROFIT_MULT);
    GAME_NAMED_CASE(EVENT_CARTELSEVERITY_COST_MULT);
    GAME_NAMED_CASE(EVENT_CARTELSEVERITY_PROFIT_MULT);
    GAME_NAMED_CASE(EVENT_DEMAND_COST_MODIFIER);
    GAME_NAMED_CASE(EVENT_DEMAND_PROFIT_MODIFIER);
    GAME_NAMED_CASE(MOBSTER_SPECIAL_OPTION_FREE);
    GAME_NAMED_CASE(SUBTERFUGE_SPECIAL_OPTION_FREE);
    GAME_NAMED_CASE(SCHEMER_SPECIAL_OPTION_FREE);
  }
  return {};
}

// The affinities are numbered 1 to 3 here, but AFFINITY_MOBSTER is 12 in UpgradeEffect::Parameter.
// Names carry over between the enumerations, numbers don't.
constexpr std::string_view NameOf(Upgrade::CostType value) {
  switch (value) {
    using enum Upgrade::CostType;
    GAME_NAMED_CASE(MONEY);
    GAME_NAMED_CASE(AFFINITY_MOBSTER);
    GAME_NAMED_CASE(AFFINITY_SUBTERFUGE);
    GAME_NAMED_CASE(AFFINITY_SCHEMER);
  }
  return {};
}

// The numbers run from 0 (NONE) to 38 (EVENT_C_SEVERITY_PROFIT), which makes 39 names; 39 is the
// first number without one.
constexpr std::string_view NameOf(UpgradeEffect::Parameter value) {
  switch (value) {
    using enum UpgradeEffect::Parameter;
    GAME_NAMED_CASE(NONE);
    GAME_NAMED_CASE(LAB_PRODUCTION);
    GAME_NAMED_CASE(LOCAL_LAB_PRODUCTION);
    GAME_NAMED_CASE(LAB_COST);
    GAME_NAMED_CASE(LAB_REFUND);
    GAME_NAMED_CASE(MAX_LABS);
    GAME_NAMED_CASE(MAX_ROUTES_PER_LAB);
    GAME_NAMED_CASE(ROUTE_REFUND);
    GAME_NAMED_CASE(ROUTE_COST);
    GAME_NAMED_CASE(ENABLE_AIR_ROUTES);
    GAME_NAMED_CASE(ENABLE_MARITIME_ROUTES);
    GAME_NAMED_CASE(ENABLE_REROUTING);
    GAME_NAMED_CASE(AFFINITY_MOBSTER);
    GAME_NAMED_CASE(AFFINITY_SUBTERFUGE);
    GAME_NAMED_CASE(AFFINITY_SCHEMER);
    GAME_NAMED_CASE(PERSONALITY_MOBSTER);
    GAME_NAMED_CASE(PERSONALITY_SUBTERFUGE);
    GAME_NAMED_CASE(PERSONALITY_SCHEMER);
    GAME_NAMED_CASE(CAPTURE_PROGRESS);
    GAME_NAMED_CASE(SEVERITY_P_GAIN_PER_TICK);
    GAME_NAMED_CASE(SEVERITY_P_LOSS_PER_TICK);
    GAME_NAMED_CASE(SEVERITY_C_GAIN_PER_TICK);
    GAME_NAMED_CASE(SEVERITY_C_LOSS_PER_TICK);
    GAME_NAMED_CASE(MARKET_CONTROL_GAIN_PER_TICK);
    GAME_NAMED_CASE(MARKET_CONTROL_LOSS_PER_TICK);
    GAME_NAMED_CASE(CAPTURE_GAIN_PER_TICK);
    GAME_NAMED_CASE(CAPTURE_LOSS_AMOUNT);
    GAME_NAMED_CASE(LOYALTY_LOSS_THRESHOLD);
    GAME_NAMED_CASE(LOYALTY_LOSS_PER_TICK);
    GAME_NAMED_CASE(EVENT_MONEY_COST);
    GAME_NAMED_CASE(EVENT_MONEY_PROFIT);
    GAME_NAMED_CASE(EVENT_LOYALTY_COST);
    GAME_NAMED_CASE(EVENT_LOYALTY_PROFIT);
    GAME_NAMED_CASE(EVENT_MARKET_CONTROL_COST);
    GAME_NAMED_CASE(EVENT_MARKET_CONTROL_PROFIT);
    GAME_NAMED_CASE(EVENT_P_SEVERITY_COST);
    GAME_NAMED_CASE(EVENT_P_SEVERITY_PROFIT);
    GAME_NAMED_CASE(EVENT_C_SEVERITY_COST);
    GAME_NAMED_CASE(EVENT_C_SEVERITY_PROFIT);
  }
  return {};
}

#undef GAME_NAMED_CASE

// How many values have names: they run from 0 up to the first number that has none.
template <class Enum>
constexpr std::size_t NameCount() {
  std::size_t count = 0;
  // For Upgrade::CostType, 0 to 3 give MONEY to AFFINITY_SCHEMER and 4 gives nothing, so the count
  // is 4. The numbers must have no gap: a named value behind one would be left out of the count,
  // and with it out of the table, HasName and EveryNamed.
  while (!NameOf(static_cast<Enum>(count)).empty()) {
    ++count;
  }
  return count;
}

// Whether `holds` is true of every value that has a name. For checks at compile time that a table leaves none
// out.
template <class Enum>
constexpr bool EveryNamed(auto holds) {
  // Calls `holds` in number order and stops at the first value that fails. An enumeration whose 0
  // has no name has nothing to test and gives true.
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
// Each overload declared here needs its definition in the source file, because the tables are
// built there and not in this header.
NameTable NamesOf(ChairmanEvent::EventNature);
NameTable NamesOf(ChairmanEvent::EventPersonality);
NameTable NamesOf(PassiveEffectData::Effect);
NameTable NamesOf(ChairmanTraitEffect::Parameter);
NameTable NamesOf(Upgrade::CostType);
NameTable NamesOf(UpgradeEffect::Parameter);

// Takes the enumeration from the argument's type, so a value that came from a bare number can be
// tested before its name is looked up.
template <class Enum>
bool HasName(Enum value) {
  // One comparison covers both ends: a negative number turns into a huge unsigned one, so -1 fails
  // just as a number past the end does.
  return static_cast<std::size_t>(value) < NamesOf(value).size();
}

// A value without a name is written as its number.
template <class Enum>
std::string EnumName(Enum value) {
  // The test has to come first, since indexing a span isn't checked. For UpgradeEffect::Parameter,
  // 3 gives "LAB_COST" and 40 gives "40".
  return HasName(value) ? std::string(NamesOf(value)[static_cast<std::size_t>(value)])
                        : std::to_string(static_cast<int>(value));
}

}  // namespace game
