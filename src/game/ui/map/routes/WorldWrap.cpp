/*
 * Cuts a line that runs past the map's edges into parts that lie on it. `Pieces` slides the map
 * along by whole widths and lets a `BandCutter` collect what falls within it at each place,
 * shifted back. With a width of 1000, a line from x = 450 to 550 gives 450 to 500, starting at 0,
 * and -500 to -450, starting at 50.
 */
#include "game/ui/map/routes/WorldWrap.hpp"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using core::Vec2;

// Cuts a line to the band of x within `half` of 0, where it crosses the band's edges.
class BandCutter {
 public:
  BandCutter(const Polyline& line, float half) : line(line), half(half) {}

  std::vector<WorldWrap::Piece> Cut(float shift) {
    const std::vector<Vec2>& points = line.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 point = points[i] - Vec2{shift, 0};
      if (i > 0) {
        CrossEdges(points[i - 1] - Vec2{shift, 0}, point, line.DistanceOf(i - 1), line.DistanceOf(i));
      }
      if (Inside(point)) {
        Add(point, line.DistanceOf(i));
      }
    }
    Close();
    return std::move(pieces);
  }

 private:
  bool Inside(Vec2 point) const { return std::abs(point.x) <= half; }

  void CrossEdges(Vec2 from, Vec2 to, float fromDistance, float toDistance) {
    for (const float edge : {-half, half}) {
      if ((from.x < edge) != (to.x < edge) && from.x != to.x) {
        const float share = (edge - from.x) / (to.x - from.x);
        const Vec2 crossing{edge, core::Lerp(from.y, to.y, share)};
        const float distance = core::Lerp(fromDistance, toDistance, share);
        if (Inside(from)) {
          Add(crossing, distance);
          Close();
        } else {
          Add(crossing, distance);
        }
      }
    }
  }

  void Add(Vec2 point, float distance) {
    if (open.empty()) {
      // Measured along the whole line, so that a ribbon's tiles run on unbroken from one part to
      // the next.
      start = distance;
    }
    // A point right on the edge can arrive both as a crossing and as itself.
    if (open.empty() || open.back() != point) {
      open.push_back(point);
    }
  }

  void Close() {
    // A single point, as where the line just touches an edge, makes no part.
    if (open.size() >= 2) {
      pieces.push_back({Polyline(std::move(open)), start});
    }
    open.clear();
  }

  const Polyline& line;
  float half;
  std::vector<Vec2> open;
  float start = 0;
  std::vector<WorldWrap::Piece> pieces;
};

}  // namespace

bool WorldWrap::Leaves(const std::vector<Vec2>& points) const {
  return width > 0 &&
         std::ranges::any_of(points, [this](Vec2 point) { return std::abs(point.x) > width / 2; });
}

std::vector<WorldWrap::Piece> WorldWrap::Pieces(const Polyline& line) const {
  if (!Leaves(line.Points())) {
    return {{line, 0}};
  }
  const auto [least, most] = std::ranges::minmax(line.Points(), {}, &Vec2::x);
  std::vector<Piece> pieces;
  for (float shift = std::round(least.x / width) * width; shift <= most.x + width / 2; shift += width) {
    std::ranges::move(BandCutter(line, width / 2).Cut(shift), std::back_inserter(pieces));
  }
  // The strips are visited from left to right, but the line may run to the left.
  std::ranges::sort(pieces, {}, &Piece::start);
  return pieces;
}

}  // namespace game
