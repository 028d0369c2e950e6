/*
 * Builds, inverts and bounds flat transforms held as two axis vectors and an origin.
 */
#include "core/Affine.hpp"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace core {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) {
    return {{scale.x, 0}, {0, scale.y}, position};
  }
  const Vec2 heading{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  return {heading * scale.x, Vec2{-heading.y, heading.x} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) {
    return {{}, {}, {}};
  }
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The inverse's own origin is still zero during this call, so only the inverted axes apply:
  // scale 2 with origin (10, 0) gives (-5, 0).
  inverse.origin = -inverse(origin);
  return inverse;
}

// Absolute axes add up the reach of both sides, so a 4 by 2 rectangle turned by 90 degrees gets
// bounds of 2 by 4.
Rect Affine::BoundsOf(const Rect& rect) const {
  return Rect::Around((*this)(rect.Center()),
                      glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height());
}

}  // namespace core
