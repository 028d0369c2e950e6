#pragma once

#include <algorithm>
#include <array>

#include "game/content/Upgrade.hpp"
#include "game/state/Personality.hpp"

namespace game {

// The tokens of a personality as prices and traits name them. The personality must not be NONE.
inline Upgrade::CostType CurrencyOf(Personality personality) {
  using enum Upgrade::CostType;
  constexpr std::array currencies{AFFINITY_MOBSTER, AFFINITY_SCHEMER, AFFINITY_SUBTERFUGE};
  return currencies.at(static_cast<std::size_t>(personality));
}

// NONE for anything but tokens.
inline Personality PersonalityOf(Upgrade::CostType currency) {
  const auto* found = std::ranges::find(allPersonalities, currency, CurrencyOf);
  return found != allPersonalities.end() ? *found : Personality::NONE;
}

}  // namespace game
