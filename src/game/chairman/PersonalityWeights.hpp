#pragma once

#include "game/state/Personality.hpp"

namespace game {

// Makes the events that suit the selected personality twice as weighty as the others.
inline void WeighPersonalities(Shared& shared) {
  const auto weightOf = [chosen = SelectedPersonality(shared)](Personality personality) {
    constexpr float chosenWeight = 0.66F;
    constexpr float otherWeight = 0.33F;
    return personality == chosen ? chosenWeight : otherWeight;
  };
  shared.personalityMobster.Set(weightOf(Personality::MOBSTER));
  shared.personalitySchemer.Set(weightOf(Personality::SCHEMER));
  shared.personalitySubterfuge.Set(weightOf(Personality::SUBTERFUGE));
}

}  // namespace game
