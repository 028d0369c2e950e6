/*
 * Keeps a line's points together with their running distances from the start, and uses these to
 * find a spot along the line or to resample it. The curve builders only produce points; the
 * constructor adds the distances.
 */
#include "game/ui/map/routes/Polyline.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace game {

using core::Vec2;

Polyline::Polyline(std::vector<Vec2> points) : points(std::move(points)) {
  for (std::size_t i = 0; i < this->points.size(); ++i) {
    // The parameter has the member's name and has been moved from, so the member must be reached
    // through this.
    distances.push_back(i == 0 ? 0 : distances.back() + glm::distance(this->points[i - 1], this->points[i]));
  }
}

Polyline Polyline::Quadratic(Vec2 start, Vec2 control, Vec2 end, int count) {
  std::vector<Vec2> curve;
  for (int i = 0; i < count; ++i) {
    // The count must be at least 2, since one less is the divisor; Through sees to that.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    curve.push_back(core::Lerp(core::Lerp(start, control, t), core::Lerp(control, end, t), t));
  }
  return Polyline(std::move(curve));
}

Polyline Polyline::Through(Vec2 start, Vec2 mid, Vec2 end, int count) {
  // Halfway, a quadratic is a quarter of each end plus half the control, so this control takes it
  // through mid. In one dimension, 0, 3 and 4 give a control of 4, and 0 + 2 + 1 is 3.
  return Quadratic(start, 2.0F * mid - (start + end) / 2.0F, end, std::max(count, 2));
}

Polyline::Spot Polyline::PositionAtDistance(float distance) const {
  if (points.size() < 2) {
    return points.empty() ? Spot{} : Spot{points.front(), {1, 0}};
  }
  // Leaving out the first and last distances keeps the index between 1 and the last point. With
  // distances 0, 10 and 30, a distance of 15 falls in the second segment with a share of 0.25.
  const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
  const auto to = static_cast<std::size_t>(next - distances.begin());
  const float stretch = distances[to] - distances[to - 1];
  const float share = stretch > 0 ? core::Clamp01((distance - distances[to - 1]) / stretch) : 0;
  return {core::Lerp(points[to - 1], points[to], share), core::Normalized(points[to] - points[to - 1])};
}

Vec2 Polyline::TangentAt(std::size_t index) const {
  const Vec2 before = points[index > 0 ? index - 1 : index];
  const Vec2 after = points[std::min(index + 1, points.size() - 1)];
  const Vec2 tangent =
      core::Normalized(core::Normalized(points[index] - before) + core::Normalized(after - points[index]));

  // Where the line turns straight back, the two directions cancel.
  return tangent != Vec2() ? tangent : core::Normalized(after - before);
}

Polyline Polyline::Resampled(float stepsPerUnit) const {
  std::vector<Vec2> samples;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // At least one step per segment keeps every original point, however short the segment.
    const int steps = std::max(1, core::RoundToInt((distances[i] - distances[i - 1]) * stepsPerUnit));
    for (int step = 0; step < steps; ++step) {
      samples.push_back(
          core::Lerp(points[i - 1], points[i], static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  if (!samples.empty()) {
    // Each segment leaves out its own end, so the line's last point is added here.
    samples.push_back(points.back());
  }
  return Polyline(std::move(samples));
}

}  // namespace game
