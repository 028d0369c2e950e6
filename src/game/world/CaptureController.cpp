#include "game/world/CaptureController.hpp"

namespace game {

CaptureController::CaptureController(Object& owner) : TickBehavior(owner) {
  // Listening this early puts the increase ahead of whatever reports on the new year.
  Listen(yearPassed, &CaptureController::YearlyNotorietyIncrease);
}

void CaptureController::YearlyNotorietyIncrease() {
  if (captureEnabled) {
    return;
  }
  const float fromLabs = notorietyIncreasePerLab.Value() * static_cast<float>(labCount.Value());
  const float fromRoutes = notorietyIncreasePerRoute.Value() * static_cast<float>(routeCount.Value());
  notorietyProgress.Add(fromLabs * notorietyGainMult.Value() + fromRoutes * notorietyGainMult.Value());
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
