/*
 * Provides the float helpers that need care at their limits: tiny periods, values near zero, NaN
 * and numbers beyond int.
 */
#include "core/Math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

float Pulse(float time, float period) {
  // The floor avoids dividing by zero for a period of 0.
  const float half = std::max(period / 2, 1e-6F);
  return SmoothStep(1 - std::abs(std::fmod(time, 2 * half) - half) / half);
}

float MoveTowards(float value, float target, float maxStep) {
  return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

bool Approximately(float a, float b) {
  const float relative = 1e-6F * std::max(std::abs(a), std::abs(b));
  // The comparison is strict, so without the tiny floor 0 would not equal 0.
  return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  // Clamps as double because float cannot hold 2147483647; it would round up to 2147483648 and
  // overflow the cast.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) {
  return TruncateToInt(std::floor(value));
}

int RoundToInt(float value) {
  return TruncateToInt(std::nearbyint(value));
}

Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5F ? v / length : Vec2{};
}

}  // namespace core
