#pragma once

#include <cmath>
#include <vector>

#include "core/Math.hpp"
#include "game/ui/map/routes/Polyline.hpp"

namespace game {

// The map is a strip of the globe whose left and right edges meet, centred on x = 0. A leg whose short way
// crosses that seam is drawn off one edge and in from the other. A width of 0 joins nothing.
struct WorldWrap {
  float width = 0;
  float edgeFade = 96;  // Over this distance before an edge, a mark that crosses it fades away.

  // `point` moved by whole widths of the map to lie within half a width of `reference`.
  core::Vec2 Near(core::Vec2 point, core::Vec2 reference) const {
    if (width <= 0) {
      return point;
    }
    return point - core::Vec2{width * std::round((point.x - reference.x) / width), 0};
  }

  // The same place, on the map.
  core::Vec2 OnMap(core::Vec2 point) const { return Near(point, {}); }

  bool Leaves(const std::vector<core::Vec2>& points) const;

  // How much of a crossing mark still shows at this place on the map.
  float Visibility(core::Vec2 point) const {
    return edgeFade > 0 ? core::Clamp01((width / 2 - std::abs(point.x)) / edgeFade) : 1;
  }

  // The parts of `line` that lie on the map, each shifted back by whole widths, with the distance along
  // `line` at which each begins.
  struct Piece {
    Polyline line;
    float start = 0;
  };
  std::vector<Piece> Pieces(const Polyline& line) const;
};

}  // namespace game
