/*
 * Counts ticks up to a random target, then raises the bubble over a picked region. A new target is
 * drawn even when there was no region to pick.
 */
#include "game/ui/map/RewardBubbleSpawner.hpp"

#include <algorithm>
#include <cmath>

#include "game/ui/map/ActiveRegions.hpp"

namespace game {

int RewardBubbleSpawner::NextTimer(float min, float max) const {
  // With a bias of 2, a random 0.25 becomes a weight of 0.5, which gives 4 ticks between 3 and 5.
  // A bias below 1 counts as 1.
  const float weight = std::pow(GameplayRandom().Value(), 1 / std::max(biasK.Value(), 1.0F));
  return core::TruncateToInt(std::ceil(core::Lerp(min, max, weight)));
}

void RewardBubbleSpawner::Tick() {
  if (++tickCounter >= tickTarget) {
    Spawn();
    BeginInterval();
  }
}

void RewardBubbleSpawner::BeginInterval() {
  tickCounter = 0;
  tickTarget = NextTimer(spawnRate.x, spawnRate.y);
}

void RewardBubbleSpawner::Spawn() {
  using RewardType = RewardBubble::RewardType;
  if (const Region* region = PickActiveRegion(GameplayRandom())) {
    appearSFX.Play();
    const auto reward = static_cast<RewardType>(GameplayRandom().Int(0, static_cast<int>(RewardType::LAST)));
    bubble.Spawn(reward, region->node.visualAnchor.WorldPosition() + offset);
  }
}

}  // namespace game
