#pragma once

#include "game/content/PassiveEffectLibrary.hpp"
#include "game/world/Region.hpp"
#include "game/world/TickBehavior.hpp"
#include "game/world/TimedEffect.hpp"

namespace game {

// An amount added to a region or its laboratory, and taken back when its days are up. It sits on the
// region's object.
class PassiveEffect final : public TickBehavior, public TimedEffect {
 public:
  using Effect = PassiveEffectData::Effect;
  using TickBehavior::TickBehavior;

  void Init(const PassiveEffectData& data) { Init(data.effect, data.effectValue, data.tickDuration); }
  void Init(Effect kind, float value, int duration);

  void Apply();
  void Remove();
  void Tick() override;
  void Lift(TimedEffectsLifted& lifted) override;

 private:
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

}  // namespace game
