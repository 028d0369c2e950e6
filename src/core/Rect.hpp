#pragma once

#include <algorithm>

#include "core/Math.hpp"

namespace core {

// An upright rectangle; y points up.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }
  static Rect Unit() { return {{0, 0}, {1, 1}}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0F; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

  // The point at `share` of the way across: (0, 0) is the bottom left corner, (1, 1) the top right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  Vec2 ShareOf(Vec2 point) const { return (point - min) / Size(); }

  Rect Inset(float amount) const { return {min + amount, max - amount}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace core
