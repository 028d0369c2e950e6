#pragma once

#include <span>
#include <vector>

#include "engine/ui/Screen.hpp"

namespace engine {

// A lit object whose graphic shows only a shape of its own, such as a region of a map.
struct LitShape {
  Graphic* graphic;
  Surface surface;
};

// Whether the graphic stops touches and shows on so little of its rectangle that a hole around it would
// light what lies beside it.
bool HasShapeOfItsOwn(const Screen::Item& item);

// Whether a point on the canvas lies on one of the shapes or in one of the plain holes.
bool IsLit(core::Vec2 point, std::span<const LitShape> shapes, std::span<const core::Rect> plainHoles);

// The parts of a hole that lie off every shape lit in it and off the plain holes, in rows, to be dimmed as
// the rest of the screen is. On the canvas.
std::vector<core::Rect> DarkPartsOf(const core::Rect& hole, std::span<const LitShape> shapes,
                                    std::span<const core::Rect> plainHoles);

}  // namespace engine
