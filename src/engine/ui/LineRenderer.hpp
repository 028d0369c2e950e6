/*
 * Draws a line as a four-cornered polygon, taking its world points back into the object's own
 * plane because the painter applies the object's transform again.
 */
#pragma once

#include <array>

#include "engine/ui/Painter.hpp"
#include "engine/ui/Raycast.hpp"

namespace engine {

// A straight line between two points of the world.
class LineRenderer final : public Graphic {
 public:
  using Graphic::Graphic;

  std::array<Vec3, 2> points;
  float width = 6;

  void Draw(Painter& painter) override {
    const core::Affine toLocal = Owner().ToWorld().Inverse();
    const Vec2 from = toLocal(points[0]);
    const Vec2 to = toLocal(points[1]);
    // The line's direction turned a quarter clockwise and cut to half the width, which makes the
    // corners below run anticlockwise.
    const Vec2 side = core::Normalized({to.y - from.y, from.x - to.x}) * width / 2.0F;
    painter.FillPolygon({from + side, to + side, to - side, from - side}, color);
  }
};

}  // namespace engine
