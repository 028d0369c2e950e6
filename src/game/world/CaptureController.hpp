#pragma once

#include "game/state/StartOrder.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// Every laboratory and route adds to the organisation's notoriety at the turn of the year. Once that is full
// the capture begins, and it grows every tick for the rest of the game.
class CaptureController final : public TickBehavior {
 public:
  explicit CaptureController(Object& owner);

  void YearlyNotorietyIncrease();
  void Tick() override;

 private:
  int ExecutionOrder() const override { return start_order::capture; }
  void OnStart() override;

  void StartCapture();

  VoidEvent& captureStarted = shared.captureStarted;
  FloatEvent& changeCaptureParameter = shared.changeCaptureParameter;
  VoidEvent& yearPassed = shared.yearPassed;
  FloatVariable& captureIncreasePerTick = shared.captureIncreasePerTick;
  FloatVariable& captureProgress = shared.captureProgress;
  FloatVariable& captureGainPerTickMult = shared.captureGainPerTickMult;
  FloatVariable& notorietyProgress = shared.notorietyProgress;

  bool captureEnabled = false;
};

}  // namespace game
