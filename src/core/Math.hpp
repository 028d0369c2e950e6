#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/geometric.hpp>

namespace core {

using Vec2 = glm::vec2;

constexpr float Clamp01(float value) {
  return value < 0 ? 0 : (value > 1 ? 1 : value);
}

// The point a share `t` of the way from `from` to `to`; `t` may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

constexpr float SmoothStep(float t) {
  const float x = Clamp01(t);
  return x * x * (3 - 2 * x);
}

// The wave behind every pulse: 0 at the start of a period, 1 halfway through, eased at both ends.
float Pulse(float time, float period);

float MoveTowards(float value, float target, float maxStep);

// Equal but for the last digits of a float.
bool Approximately(float a, float b);

// Conversions that stop at the ends of the int range and take NaN as 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int RoundToInt(float value);  // Halves go to the even neighbour.

// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);

}  // namespace core
