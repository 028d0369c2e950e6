#pragma once

#include "core/Rect.hpp"

namespace engine {

using core::Rect;
using core::Vec2;

// Where an object's rectangle lies in its parent's. Anchors and the pivot are shares of a rectangle, from
// (0, 0) at the bottom left to (1, 1) at the top right. The default is a point at the parent's centre.
struct Placement {
  Vec2 anchorMin{0.5F, 0.5F};
  Vec2 anchorMax{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};  // The object's own origin, about which it scales and turns.
  Vec2 position;           // Of the pivot, from the anchors; y points up.
  Vec2 size;               // Added to the distance between the anchors.

  Rect RectIn(const Rect& parent) const {
    const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + size;
    return {-pivot * extent, (1.0F - pivot) * extent};
  }

  Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }

  // At the same height, but as wide as the parent less a margin on either side.
  Placement Across(float margin) const {
    return {{0, anchorMin.y}, {1, anchorMax.y}, {0.5F, pivot.y}, {0, position.y}, {-2 * margin, size.y}};
  }

  // The same rectangle, scaling and turning about another of its points.
  Placement PivotedAt(Vec2 share) const {
    return {anchorMin, anchorMax, share, position + (share - pivot) * size, size};
  }
};

// Placements by distances inward from the parent's edges, as a layout sheet gives them. Along an axis that
// is centred, the distance is to the right or upward.
namespace place {

inline Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, anchor, position, size};
}

// clang-format off
inline Placement TopLeft(float x, float y, float w, float h)     { return At({0, 1}, {x, -y}, {w, h}); }
inline Placement Top(float x, float y, float w, float h)         { return At({0.5F, 1}, {x, -y}, {w, h}); }
inline Placement TopRight(float x, float y, float w, float h)    { return At({1, 1}, {-x, -y}, {w, h}); }
inline Placement Left(float x, float y, float w, float h)        { return At({0, 0.5F}, {x, y}, {w, h}); }
inline Placement Center(float x, float y, float w, float h)      { return At({0.5F, 0.5F}, {x, y}, {w, h}); }
inline Placement Right(float x, float y, float w, float h)       { return At({1, 0.5F}, {-x, y}, {w, h}); }
inline Placement BottomLeft(float x, float y, float w, float h)  { return At({0, 0}, {x, y}, {w, h}); }
inline Placement Bottom(float x, float y, float w, float h)      { return At({0.5F, 0}, {x, y}, {w, h}); }
inline Placement BottomRight(float x, float y, float w, float h) { return At({1, 0}, {-x, y}, {w, h}); }
// clang-format on

// Around a point measured from the parent's centre.
inline Placement Square(float side, Vec2 center = {}) {
  return Center(center.x, center.y, side, side);
}

inline Placement Fill(float left, float top, float right, float bottom) {
  return {
      {0, 0}, {1, 1}, {0.5F, 0.5F}, Vec2{left - right, bottom - top} / 2.0F, {-left - right, -top - bottom}};
}

inline Placement Fill(float inset = 0) {
  return Fill(inset, inset, inset, inset);
}

// Strips along one edge, as long as that edge less the two margins.
inline Placement TopEdge(float y, float h, float left = 0, float right = 0) {
  return {{0, 1}, {1, 1}, {0, 1}, {left, -y}, {-left - right, h}};
}

inline Placement BottomEdge(float y, float h, float left = 0, float right = 0) {
  return {{0, 0}, {1, 0}, {0, 0}, {left, y}, {-left - right, h}};
}

inline Placement LeftEdge(float x, float w, float top = 0, float bottom = 0) {
  return {{0, 0}, {0, 1}, {0, 1}, {x, -top}, {w, -top - bottom}};
}

inline Placement RightEdge(float x, float w, float top = 0, float bottom = 0) {
  return {{1, 0}, {1, 1}, {1, 1}, {-x, -top}, {w, -top - bottom}};
}

}  // namespace place
}  // namespace engine
