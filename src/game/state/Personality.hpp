#pragma once

#include <array>

#include "game/state/Shared.hpp"

namespace game {

// What kind of chairman the player is, numbered as in `selectedPersonality`.
enum class Personality { NONE = -1, MOBSTER, SCHEMER, SUBTERFUGE };

inline constexpr std::array allPersonalities{Personality::MOBSTER, Personality::SCHEMER,
                                             Personality::SUBTERFUGE};

// NONE for a number that names no personality.
inline Personality SelectedPersonality(const Shared& shared) {
  const auto selected = static_cast<Personality>(shared.selectedPersonality.Value());
  return selected >= allPersonalities.front() && selected <= allPersonalities.back() ? selected
                                                                                     : Personality::NONE;
}

// The token count of a personality, which must not be NONE.
inline FloatVariable& AffinityOf(Shared& shared, Personality personality) {
  constexpr std::array affinities{&Shared::affinityMobster, &Shared::affinitySchemer,
                                  &Shared::affinitySubterfuge};
  return shared.*affinities.at(static_cast<std::size_t>(personality));
}

}  // namespace game
