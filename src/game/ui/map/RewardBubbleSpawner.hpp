#pragma once

#include "engine/shared/Reference.hpp"
#include "game/sound/SFXSingle.hpp"
#include "game/ui/map/RewardBubble.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// Every few ticks, raises the reward bubble over a region where the organisation is active.
class RewardBubbleSpawner final : public TickBehavior {
 public:
  RewardBubbleSpawner(Object& owner, RewardBubble& bubble, SFXSingle& appearSFX)
      : TickBehavior(owner), bubble(bubble), appearSFX(appearSFX) {}

  Vec2 spawnRate{3, 5};  // The fewest and the most ticks between bubbles.
  Vec2 offset;
  engine::Reference<float> biasK{2};  // The higher, the likelier the long intervals.

  int NextTimer(float min, float max) const;
  void Tick() override;

 private:
  void OnStart() override { BeginInterval(); }
  void BeginInterval();
  void Spawn();

  RewardBubble& bubble;
  SFXSingle& appearSFX;
  int tickCounter = 0;
  int tickTarget = 0;
};

}  // namespace game
