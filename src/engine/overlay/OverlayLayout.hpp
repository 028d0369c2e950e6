#pragma once

#include <span>
#include <vector>

#include "core/Rect.hpp"

namespace engine {

// Joins rectangles that overlap into the one around them, until none do. The first stays first.
std::vector<core::Rect> JoinOverlapping(std::vector<core::Rect> rects);

// Rectangles that together cover all of `area` but the holes, and nothing twice.
std::vector<core::Rect> AreaAround(const core::Rect& area, std::span<const core::Rect> holes);

// The area of `box` that the rectangles cover, counting twice what two of them cover.
float SharedAreaWithAll(const core::Rect& box, std::span<const core::Rect> rects);

// The centre for a box of `size` within `area`, and `clearance` inside its edges, that covers as little of
// the holes as can be, then as little of what is `nearby`, then keeps the clearance around it free of holes,
// and lies near the first hole; the middle of the area when there is no hole.
core::Vec2 SpotClearOf(std::span<const core::Rect> holes, core::Vec2 size, const core::Rect& area,
                       std::span<const core::Rect> nearby = {}, float clearance = 0);

}  // namespace engine
