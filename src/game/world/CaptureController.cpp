/*
 * Adds notoriety once a year until it reaches 1, then starts the capture, which grows every tick
 * by the increase times its multiplier. The captureEnabled flag switches from one stage to the
 * other.
 */
#include "game/world/CaptureController.hpp"

#include "game/world/YearlyNotoriety.hpp"

namespace game {

CaptureController::CaptureController(Object& owner) : TickBehavior(owner) {
  // Listening this early puts the increase ahead of whatever reports on the new year.
  Listen(yearPassed, &CaptureController::YearlyNotorietyIncrease);
}

void CaptureController::YearlyNotorietyIncrease() {
  if (captureEnabled) {
    return;
  }
  notorietyProgress.Add(YearlyNotoriety(shared).total);
  if (notorietyProgress.Value() >= 1) {
    StartCapture();
  }
}

void CaptureController::Tick() {
  if (captureEnabled) {
    captureProgress.Add(captureIncreasePerTick.Value() * captureGainPerTickMult.Value());
  }
}

void CaptureController::OnStart() {
  // The flag is not a shared variable, so a capture already under way is recognised by its
  // progress and started again, events included.
  if (captureProgress.Value() > 0) {
    StartCapture();
  }
}

void CaptureController::StartCapture() {
  captureEnabled = true;
  changeCaptureParameter.Raise(1);
  captureStarted.Raise();
}

}  // namespace game
