/*
 * Samples points to tell light from dark, and turns the samples into rectangles. DarkPartsOf lays
 * a grid over a hole and asks IsLit once per cell, which tries the plain holes before it tries the
 * shapes. HasShapeOfItsOwn samples a single graphic instead, to settle whether it is lit by its
 * shape or by a hole.
 */
#include "engine/overlay/ShapedLight.hpp"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using core::Rect;
using core::Vec2;

bool LightsPoint(const LitShape& shape, Vec2 point) {
  // The clip is tested on the canvas, but the graphic answers in its own space, so the point is
  // first taken back through the inverse.
  return shape.surface.clip.Contains(point) &&
         shape.graphic->Shows(shape.surface.toCanvas.Inverse()(point), shape.surface.rect);
}

}  // namespace

bool IsLit(Vec2 point, std::span<const LitShape> shapes, std::span<const Rect> plainHoles) {
  return std::ranges::any_of(plainHoles, [point](const Rect& hole) { return hole.Contains(point); }) ||
         std::ranges::any_of(shapes, [point](const LitShape& shape) { return LightsPoint(shape, point); });
}

bool HasShapeOfItsOwn(const Screen::Item& item) {
  constexpr int side = 12;
  constexpr float mostlyFilled = 0.8F;
  if (!item.graphic->blocksTouches) {
    return false;
  }
  auto& graphic = *item.graphic;
  const Rect rect = item.surface.rect;
  int covered = 0;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      covered += graphic.Shows(rect.At((Vec2(column, row) + 0.5F) / Vec2(side)), rect) ? 1 : 0;
    }
  }
  // Of 144 samples, 115 covered still make a shape, as the bound is 115.2; 116 do not.
  return static_cast<float>(covered) < mostlyFilled * side * side;
}

// Sampled on a fine grid, and joined along each row, so that a few rectangles draw the dark.
std::vector<Rect> DarkPartsOf(const Rect& hole, std::span<const LitShape> shapes,
                              std::span<const Rect> plainHoles) {
  constexpr float cell = 4;
  std::vector<Rect> parts;
  for (float y = hole.min.y; y < hole.max.y; y += cell) {
    const float top = std::min(y + cell, hole.max.y);
    std::optional<float> start;
    for (float x = hole.min.x; x < hole.max.x; x += cell) {
      const bool dark = !IsLit({x + cell / 2, (y + top) / 2}, shapes, plainHoles);
      if (dark && !start) {
        start = x;
      }
      if (!dark && start) {
        parts.push_back({{*start, y}, {x, top}});
        start.reset();
      }
    }
    // A run still dark at the row's end has met no lit cell to close it.
    if (start) {
      parts.push_back({{*start, y}, {hole.max.x, top}});
    }
  }
  return parts;
}

}  // namespace engine
