/*
 * Hands out or redeals the three kinds of tokens and switches a laboratory's control mode.
 */
#include "game/chairman/abilities/SubterfugeAbilities.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/Math.hpp"

namespace game {
namespace {

constexpr int leastInspiration = 5;
constexpr int mostInspiration = 10;

}  // namespace

void AbilityInspiration::ApplyEffect() {
  std::array<float, 3> gains{};
  // The upper bound is exclusive, hence the + 1. Each pass adds one token to a randomly picked
  // slot, so the gains sum to the number drawn.
  for (int left = GameplayRandom().Int(leastInspiration, mostInspiration + 1); left > 0; --left) {
    ++GameplayRandom().Pick(gains);
  }
  const auto [mobster, subterfuge, schemer] = gains;
  affinityMobster.Add(mobster);
  affinitySubterfuge.Add(subterfuge);
  affinitySchemer.Add(schemer);
}

// Lays the tokens in a row and cuts it in two places.
void AbilityShuffleAffinites::ApplyEffect() {
  // Each kind is floored before adding, so 2.7, 3.5 and 4 make 9 and the fractions are lost.
  const int total =
      core::FloorToInt(std::floor(affinityMobster.Value()) + std::floor(affinitySubterfuge.Value()) +
                       std::floor(affinitySchemer.Value()));
  // At the largest int, total + 1 below would overflow.
  if (total < 0 || total == std::numeric_limits<int>::max()) {
    return;
  }
  const int first = GameplayRandom().Int(0, total + 1);
  const int second = GameplayRandom().Int(0, total + 1);
  // With a total of 10, cuts at 7 and 3 deal out 3, 4 and 3.
  const auto [low, high] = std::minmax(first, second);
  affinityMobster.Set(static_cast<float>(low));
  affinitySubterfuge.Set(static_cast<float>(high - low));
  affinitySchemer.Set(static_cast<float>(total - high));
}

void AbilityLabControlMode::StartEffect() {
  // Remembered so that the mode is switched off where it was switched on, even if the selection
  // has changed.
  targetRegion = selectedRegion.Value();
  SetControlGainMode(true);
}

void AbilityLabControlMode::SetControlGainMode(bool on) {
  if (targetRegion && targetRegion->regionLab) {
    targetRegion->regionLab->controlGainMode = on;
  }
}

}  // namespace game
