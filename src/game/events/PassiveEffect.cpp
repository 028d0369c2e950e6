/*
 * Adds an amount to one number of a region or its laboratory and later subtracts the same amount.
 * The `applied` flag pairs each addition with one removal, however often the component is enabled
 * or disabled.
 */
#include "game/events/PassiveEffect.hpp"

#include <utility>

namespace game {

void PassiveEffect::Init(Effect kind, float value, int duration) {
  effect = kind;
  effectValue = value;
  tickDuration = duration;
  // While the kind is still NONE, Apply changes nothing and leaves `applied` false, so this call
  // is the one that adds the amount.
  Apply();
}

void PassiveEffect::Apply() {
  if (applied) {
    return;
  }
  target = Owner().Get<Region>();
  targetLab = target ? target->regionLab : nullptr;
  if (float* value = ChangedValue()) {
    *value += effectValue;
    applied = true;
  }
}

void PassiveEffect::Remove() {
  float* value = ChangedValue();
  // The flag is cleared even if the laboratory is gone and there is nothing to subtract from.
  if (std::exchange(applied, false) && value != nullptr) {
    *value -= effectValue;
  }
}

void PassiveEffect::Tick() {
  // A duration of 3 ends on the third tick; zero or less never runs out.
  if (IsCountingDown() && ++tickCounter >= tickDuration) {
    Destroy();
  }
}

void PassiveEffect::Lift(TimedEffectsLifted& lifted) {
  if (float* value = ChangedValue(); value != nullptr && IsCountingDown()) {
    lifted.Replace(*value, *value - effectValue);
  }
}

float* PassiveEffect::ChangedValue() const {
  if (!target) {
    return nullptr;
  }
  switch (effect) {
    case Effect::NONE:
      return nullptr;
    case Effect::LAB_PRODUCTION:
      return targetLab ? &targetLab->bonusProduction : nullptr;
    case Effect::POLICE_SEVERITY:
      return &target->policeSeverity;
    case Effect::CARTEL_SEVERITY:
      return &target->cartelSeverity;
    case Effect::DEMAND:
      return &target->localDemand;
  }
  return nullptr;
}

}  // namespace game
