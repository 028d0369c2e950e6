#pragma once

namespace engine {

// Shapes a motion: takes the share of its time gone by and gives the share of its way covered.
using Ease = float (*)(float);

namespace ease {

constexpr float Linear(float t) {
  return t;
}

constexpr float OutQuad(float t) {
  return t * (2 - t);
}

constexpr float InCubic(float t) {
  return t * t * t;
}

constexpr float OutCubic(float t) {
  return 1 - InCubic(1 - t);
}

constexpr float OutBack(float t) {
  constexpr float overshoot = 1.70158F;
  return 1 + (overshoot + 1) * InCubic(t - 1) + overshoot * (t - 1) * (t - 1);
}

}  // namespace ease
}  // namespace engine
