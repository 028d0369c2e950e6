#pragma once

#include <vector>

#include "core/Math.hpp"

namespace game {

// Points joined by straight lines, each with its distance along them from the first.
class Polyline {
 public:
  struct Spot {
    core::Vec2 point;
    core::Vec2 direction;
  };

  Polyline() = default;
  explicit Polyline(std::vector<core::Vec2> points);

  // `count` points, two or more, along the quadratic curve that is drawn towards `control`.
  static Polyline Quadratic(core::Vec2 start, core::Vec2 control, core::Vec2 end, int count);

  // The same, for the curve that passes through `mid` halfway. Fewer than two points count as two.
  static Polyline Through(core::Vec2 start, core::Vec2 mid, core::Vec2 end, int count);

  const std::vector<core::Vec2>& Points() const { return points; }
  float DistanceOf(std::size_t index) const { return distances[index]; }
  float Length() const { return distances.empty() ? 0 : distances.back(); }

  // Stops at both ends.
  Spot PositionAtDistance(float distance) const;

  // The unit vector along the line at one of its two or more points.
  core::Vec2 TangentAt(std::size_t index) const;

  // The same line with each stretch cut into even steps, about `stepsPerUnit` to the unit.
  Polyline Resampled(float stepsPerUnit) const;

 private:
  std::vector<core::Vec2> points;
  std::vector<float> distances;
};

}  // namespace game
