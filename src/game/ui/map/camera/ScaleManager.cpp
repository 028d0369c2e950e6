/*
 * Each frame a pinch may set a new target, and the shared zoom then covers a share of the way
 * there.
 */
#include "game/ui/map/camera/ScaleManager.hpp"

#include <algorithm>
#include <cmath>

namespace game {

void ScaleManager::Update() {
  constexpr float arrivalDistance = 0.0005F;
  AimAtPinch();
  float next = core::Lerp(gameScale.Value(), targetScale, core::Clamp01(lerpValue));
  if (std::abs(next - targetScale) < arrivalDistance) {
    next = targetScale;
  }
  if (!core::Approximately(next, gameScale.Value())) {
    gameScale.Set(next);
  }
}

void ScaleManager::AimAtPinch() {
  const float pinch = input.PinchScale();
  if (pinch == 1) {
    return;
  }
  // The pinch acts on the present zoom, not on the former target: at a zoom of 2, a pinch of 1.1
  // aims at 2.42.
  targetScale =
      std::clamp(gameScale.Value() * std::pow(pinch, pinchSensitivity), scaleBounds.x, scaleBounds.y);
  if (pinch < 1 && targetScale < lowScaleSnapping) {
    targetScale = 1;
  }
}

}  // namespace game
