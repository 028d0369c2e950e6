#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/content/ChairmanEvent.hpp"
#include "game/content/ChairmanTrait.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/content/Upgrade.hpp"

namespace game {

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
