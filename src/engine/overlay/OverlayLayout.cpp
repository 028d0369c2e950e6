/*
 * Finds room for a box beside holes in an area, and cuts the area up around them. Overlap is
 * measured as shared area throughout: it decides which rectangles are joined, and it is the main
 * cost when SpotClearOf compares spots.
 */
#include "engine/overlay/OverlayLayout.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

using core::Rect;
using core::Vec2;

float SharedArea(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.IsEmpty() ? 0 : shared.Width() * shared.Height();
}

void AddPiecesAround(std::vector<Rect>& pieces, const Rect& area, const Rect& hole) {
  const Rect cut = area.Intersection(hole);
  if (cut.IsEmpty()) {
    pieces.push_back(area);
    return;
  }
  // Two strips span the full width, and the side pieces only the height of the cut, so none
  // overlap. A hole from 4 to 6 both ways in a square of 10 leaves 40, 40, 8 and 8, which is 100
  // less the hole's 4.
  for (const Rect& piece : {Rect{area.min, {area.max.x, cut.min.y}}, Rect{{area.min.x, cut.max.y}, area.max},
                            Rect{{area.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                            Rect{{cut.max.x, cut.min.y}, {area.max.x, cut.max.y}}}) {
    if (!piece.IsEmpty()) {
      pieces.push_back(piece);
    }
  }
}

// Along one axis: level with the first hole, and just before and after each rectangle.
std::vector<float> PlacesToTry(std::span<const Rect> holes, std::span<const Rect> nearby, int axis,
                               float reach) {
  // There must be a hole. `reach` is half the box and the clearance, so a box centred on one of
  // the later places stands just clear of that edge.
  std::vector<float> places{holes.front().Center()[axis]};
  for (const auto rects : {holes, nearby}) {
    for (const Rect& rect : rects) {
      places.push_back(rect.min[axis] - reach);
      places.push_back(rect.max[axis] + reach);
    }
  }
  return places;
}

}  // namespace

float SharedAreaWithAll(const Rect& box, std::span<const Rect> rects) {
  float area = 0;
  for (const Rect& rect : rects) {
    area += SharedArea(box, rect);
  }
  return area;
}

std::vector<Rect> JoinOverlapping(std::vector<Rect> rects) {
  for (auto first = rects.begin(); first != rects.end();) {
    const auto other =
        std::find_if(first + 1, rects.end(), [&](const Rect& rect) { return SharedArea(*first, rect) > 0; });
    if (other == rects.end()) {
      ++first;
      continue;
    }
    *first = {glm::min(first->min, other->min), glm::max(first->max, other->max)};
    rects.erase(other);
    // The grown rectangle may now overlap one already passed, so the search starts over. Each join
    // removes a rectangle, so it comes to an end.
    first = rects.begin();
  }
  return rects;
}

std::vector<Rect> AreaAround(const Rect& area, std::span<const Rect> holes) {
  std::vector<Rect> pieces{area};
  for (const Rect& hole : holes) {
    std::vector<Rect> smaller;
    // Every hole cuts what the earlier ones left, so holes may overlap each other.
    for (const Rect& piece : pieces) {
      AddPiecesAround(smaller, piece, hole);
    }
    pieces = std::move(smaller);
  }
  return pieces;
}

Vec2 SpotClearOf(std::span<const Rect> holes, Vec2 size, const Rect& area, std::span<const Rect> nearby,
                 float clearance) {
  if (holes.empty()) {
    return area.Center();
  }
  // Each outweighs any amount of what comes after it; area grows so much faster than distance that any
  // overlap to speak of outweighs that too.
  constexpr float holeWeight = 1000;
  constexpr float nearbyWeight = 100;
  const Vec2 reach = size / 2.0F + clearance;
  std::vector<Vec2> spots;
  // Each x is tried with each y: one hole and nothing nearby make nine spots.
  for (const float x : PlacesToTry(holes, nearby, 0, reach.x)) {
    for (const float y : PlacesToTry(holes, nearby, 1, reach.y)) {
      // Keeps the box and its clearance inside the area, which must be at least that large for the
      // bounds to be in order.
      spots.push_back(glm::clamp({x, y}, area.min + reach, area.max - reach));
    }
  }
  // The lowest cost wins, and the earliest spot among equals. A clear spot 300 away costs 300,
  // while one 50 away that covers 10 by 10 of a hole costs over 100000.
  return std::ranges::min(spots, {}, [&](Vec2 spot) {
    const Rect box = Rect::Around(spot, size);
    return glm::distance(spot, holes.front().Center()) + holeWeight * SharedAreaWithAll(box, holes) +
           nearbyWeight * SharedAreaWithAll(box, nearby) + SharedAreaWithAll(box.Inset(-clearance), holes);
  });
}

}  // namespace engine
