#pragma once

#include "game/chairman/abilities/ChairmanAbility.hpp"

namespace game {

// An ability that switches a mode on, and off again on the tick after its days have run out.
class TimedAbility : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  int tickDuration = 60;

  // The cooldown ends a tick before the mode does, so one may still be running.
  void ApplyEffect() final {
    if (IsRunning()) {
      RemoveEffect();
    }
    StartEffect();
    remainingTicks = tickDuration;
  }

  virtual void RemoveEffect() = 0;

  void Tick() override {
    ChairmanAbility::Tick();
    if (IsRunning() && --remainingTicks < 0) {
      RemoveEffect();
    }
  }

 protected:
  bool IsRunning() const { return remainingTicks >= 0; }
  virtual void StartEffect() = 0;

 private:
  int remainingTicks = -1;
};

}  // namespace game
