#include "game/events/PassiveEffect.hpp"

#include "game/world/GameManager.hpp"

namespace game {

void PassiveEffect::Init(Effect kind, float value, int duration) {
  effect = kind;
  effectValue = value;
  tickDuration = duration;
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
  if (std::exchange(applied, false) && value != nullptr) {
    *value -= effectValue;
  }
}

void PassiveEffect::Tick() {
  if (IsCountingDown() && ++tickCounter >= tickDuration) {
    Destroy();
  }
}

float* PassiveEffect::ChangedValue() const {
  if (!target) {
    return nullptr;
  }
  switch (effect) {
    case Effect::LAB_PRODUCTION:
      return targetLab ? &targetLab->bonusProduction : nullptr;
    case Effect::POLICE_SEVERITY:
      return &target->policeSeverity;
    case Effect::CARTEL_SEVERITY:
      return &target->cartelSeverity;
    case Effect::DEMAND:
      return &target->localDemand;
    default:
      return nullptr;
  }
}

TimedEffectsLifted::TimedEffectsLifted() {
  for (const Region* region : GameManager::GetAllRegions()) {
    for (const PassiveEffect* effect : region->Owner().GetAllBelow<PassiveEffect>()) {
      if (float* value = effect->ChangedValue(); value != nullptr && effect->IsCountingDown()) {
        originals.emplace_back(value, *value);
        *value -= effect->effectValue;
      }
    }
  }
}

// Backwards, so that a value lifted twice ends as it first was.
TimedEffectsLifted::~TimedEffectsLifted() {
  for (; !originals.empty(); originals.pop_back()) {
    *originals.back().first = originals.back().second;
  }
}

}  // namespace game
