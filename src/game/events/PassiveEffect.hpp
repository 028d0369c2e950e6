#pragma once

#include <utility>
#include <vector>

#include "game/content/PassiveEffectLibrary.hpp"
#include "game/world/Region.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// An amount added to a region or its laboratory, and taken back when its days are up. It sits on the
// region's object.
class PassiveEffect final : public TickBehavior {
 public:
  using Effect = PassiveEffectData::Effect;
  using TickBehavior::TickBehavior;

  void Init(const PassiveEffectData& data) { Init(data.effect, data.effectValue, data.tickDuration); }
  void Init(Effect kind, float value, int duration);

  void Apply();
  void Remove();
  void Tick() override;

 private:
  friend class TimedEffectsLifted;

  void OnEnable() override { Apply(); }
  void OnDisable() override { Remove(); }

  bool IsCountingDown() const { return applied && tickDuration > 0; }

  // Null when there is nothing, or nothing any more, to change.
  float* ChangedValue() const;

  Effect effect = Effect::NONE;
  float effectValue = 0;
  int tickDuration = -1;
  int tickCounter = 0;
  bool applied = false;
  Ref<Region> target;
  Ref<Laboratory> targetLab;  // The one that stood when the effect was applied, never its successor.
};

// While one lives, regions and laboratories read as if every timed effect had run out; afterwards they have
// their exact values back. Effects are not saved, so a save made without it would keep their changes for
// good.
class TimedEffectsLifted {
 public:
  TimedEffectsLifted();
  TimedEffectsLifted(const TimedEffectsLifted&) = delete;
  TimedEffectsLifted& operator=(const TimedEffectsLifted&) = delete;
  ~TimedEffectsLifted();

 private:
  std::vector<std::pair<float*, float>> originals;
};

}  // namespace game
