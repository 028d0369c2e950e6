#pragma once

#include "core/Rect.hpp"

namespace core {

// Takes points from one plane to another: scaled, turned and moved.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

  // Applies `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
  }

  // The way back. A plane scaled down to nothing has none, and every point then maps to the origin.
  Affine Inverse() const;

  Rect BoundsOf(const Rect& rect) const;
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  bool operator==(const Affine&) const = default;
};

}  // namespace core
