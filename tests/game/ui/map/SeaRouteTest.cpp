#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <queue>
#include <ranges>
#include <string>
#include <vector>

#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/MapLayout.hpp"
#include "game/ui/map/routes/Polyline.hpp"
#include "game/ui/map/routes/WorldWrap.hpp"
#include "game/world/GameManager.hpp"

namespace tests {
namespace {

using core::Vec2;
using game::MapLayout;
using game::Node;

constexpr float nowhere = std::numeric_limits<float>::infinity();

// The real map, and the legs of a route as its ribbons draw them.
class SeaLegs {
 public:
  explicit SeaLegs(MapGame& game)
      : layout(MapLayout::Parse(game.Runtime().services.Get<engine::Resources>().LoadText("World/layout"))),
        wrap{.width = layout.rect.Width()} {}

  game::Polyline Curve(const Node& origin, const Node& dest) const {
    const Vec2 start = Anchor(origin);
    const Vec2 end = wrap.Near(Anchor(dest), start);
    const Vec2 mid = wrap.Near(layout.MidPointOf(Name(origin), Name(dest)), (start + end) / 2.0F);
    return game::Polyline::Through(start, mid, end, 48);
  }

  Vec2 Anchor(const Node& node) const { return layout.AnchorOf(Name(node)); }

  // Of the curve's length, the share that lies over some region.
  float LandShare(const game::Polyline& curve) const {
    float overLand = 0;
    const auto& points = curve.Points();
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec2 halfway = wrap.OnMap((points[i - 1] + points[i]) / 2.0F);
      overLand += layout.LandNear(halfway, 0) != nullptr ? curve.DistanceOf(i) - curve.DistanceOf(i - 1) : 0;
    }
    return overLand / curve.Length();
  }

  static const std::string& Name(const Node& node) { return node.Owner().name; }

  const MapLayout layout;
  const game::WorldWrap wrap;
};

// How far a sailor has to go from each point of the map to reach a coast's anchor: over water, and over that
// coast's own land, in steps of a few units. The bars hide the far south and north, and the sea beyond the
// northern capes is ice, so no way runs there.
class SeaMiles {
 public:
  SeaMiles(const SeaLegs& legs, const Node& coast) : legs(legs) {
    const MapLayout::Land& home = legs.layout.LandOf(SeaLegs::Name(coast));
    miles.assign(static_cast<std::size_t>(columns * rows), nowhere);
    std::priority_queue<Step, std::vector<Step>, std::greater<>> frontier;
    frontier.push({0, CellOf(legs.Anchor(coast))});
    while (!frontier.empty()) {
      const auto [far, cell] = frontier.top();
      frontier.pop();
      if (far >= miles[cell]) {
        continue;
      }
      miles[cell] = far;
      for (const auto [column, row, length] : neighbours) {
        const int next = Neighbour(cell, column, row);
        if (next >= 0 && far + length < miles[next] && IsOpen(next, home)) {
          frontier.push({far + length, static_cast<std::size_t>(next)});
        }
      }
    }
  }

  float To(Vec2 point) const { return miles[CellOf(point)]; }

 private:
  struct Step {
    float far;
    std::size_t cell;
    auto operator<=>(const Step&) const = default;
  };
  struct Offset {
    int column, row;
    float length;
  };

  static constexpr float cellSize = 6;
  static constexpr float hiddenBelow = -408;
  static constexpr float iceAbove = 330;
  static constexpr float diagonal = cellSize * 1.4142F;
  static constexpr std::array<Offset, 8> neighbours{{{1, 0, cellSize},
                                                     {-1, 0, cellSize},
                                                     {0, 1, cellSize},
                                                     {0, -1, cellSize},
                                                     {1, 1, diagonal},
                                                     {1, -1, diagonal},
                                                     {-1, 1, diagonal},
                                                     {-1, -1, diagonal}}};

  Vec2 CentreOf(std::size_t cell) const {
    const auto column = static_cast<float>(cell % static_cast<std::size_t>(columns));
    const auto row = static_cast<float>(cell / static_cast<std::size_t>(columns));
    return legs.layout.rect.min + cellSize * Vec2{column + 0.5F, row + 0.5F};
  }

  std::size_t CellOf(Vec2 point) const {
    const Vec2 offset = (legs.wrap.OnMap(point) - legs.layout.rect.min) / cellSize;
    const int column = std::clamp(static_cast<int>(offset.x), 0, columns - 1);
    const int row = std::clamp(static_cast<int>(offset.y), 0, rows - 1);
    return static_cast<std::size_t>(row * columns + column);
  }

  // Round the map's edge from east to west, but not past its top or bottom.
  int Neighbour(std::size_t cell, int column, int row) const {
    const int next = static_cast<int>(cell / static_cast<std::size_t>(columns)) + row;
    if (next < 0 || next >= rows) {
      return -1;
    }
    const int across =
        (static_cast<int>(cell % static_cast<std::size_t>(columns)) + column + columns) % columns;
    return next * columns + across;
  }

  bool IsOpen(int cell, const MapLayout::Land& home) const {
    const Vec2 centre = CentreOf(static_cast<std::size_t>(cell));
    if (centre.y <= hiddenBelow || centre.y >= iceAbove) {
      return false;
    }
    const MapLayout::Land* land = legs.layout.LandNear(centre, 0);
    return land == nullptr || land == &home;
  }

  const SeaLegs& legs;
  const int columns = static_cast<int>(legs.layout.rect.Width() / cellSize);
  const int rows = static_cast<int>(std::ceil(legs.layout.rect.Height() / cellSize));
  std::vector<float> miles;
};

std::vector<Node*> Coasts() {
  std::vector<Node*> coasts;
  for (game::Region* region : game::GameManager::GetAllRegions()) {
    if (region->node.HasSeaConnections()) {
      coasts.push_back(&region->node);
    }
  }
  return coasts;
}

// As the route builder lays a crossing between coasts that no land joins.
std::vector<Node*> Crossing(Node& from, Node& to) {
  std::vector<Node*> path{&from};
  std::ranges::copy(game::NodeMap::SeaCrossing(from, to), std::back_inserter(path));
  path.push_back(&to);
  return path;
}

// A leg into a port doubles back when its ribbon passes well nearer the crossing's end, by water, than that
// port lies: by a quarter of the way that is left and never less than a hand's breadth. The route sails past
// where it is bound and back again.
bool DoublesBack(const SeaLegs& legs, const SeaMiles& toEnd, const Node& from, const Node& port) {
  const float portToEnd = toEnd.To(legs.Anchor(port));
  float nearest = portToEnd;
  const game::Polyline curve = legs.Curve(from, port);
  for (const Vec2& point : curve.Points()) {
    nearest = std::min(nearest, toEnd.To(point));
  }
  return portToEnd - nearest >= std::max(60.0F, portToEnd / 4);
}

TEST(SeaRouteTest, NoCrossingSailsPastItsEndAndBack) {
  MapGame game;
  const SeaLegs legs(game);
  std::string doubling;
  for (Node* to : Coasts()) {
    const SeaMiles toEnd(legs, *to);

    for (Node* from : Coasts()) {
      if (from == to || from->LeadsTo(*to)) {
        continue;
      }
      const std::vector<Node*> path = Crossing(*from, *to);
      const auto intoPort = [&](std::size_t i) { return DoublesBack(legs, toEnd, *path[i], *path[i + 1]); };
      if (std::ranges::any_of(std::views::iota(std::size_t{0}, path.size() - 2), intoPort)) {
        doubling += fmt::format("\n  {} to {}", SeaLegs::Name(*from), SeaLegs::Name(*to));
      }
    }
  }
  EXPECT_EQ(doubling, "") << "crossings that double back:";
}

// A ribbon from one port to another keeps to the water, round a continent rather than over it.
TEST(SeaRouteTest, RibbonsBetweenPortsKeepMostlyToTheWater) {
  MapGame game;
  const SeaLegs legs(game);
  for (const MapLayout::Place& sea : legs.layout.seas) {
    const Node& from = *game::NodeMap::FindNode(sea.name);
    for (const Node* to : from.connections) {
      if (to->type == Node::NodeType::MARITIME) {
        EXPECT_LT(legs.LandShare(legs.Curve(from, *to)), 0.12F) << sea.name << " to " << SeaLegs::Name(*to);
      }
    }
  }
}

}  // namespace
}  // namespace tests
