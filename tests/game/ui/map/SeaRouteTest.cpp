#include <glm/geometric.hpp>

#include <algorithm>
#include <ranges>

#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/MapLayout.hpp"
#include "game/ui/map/routes/Polyline.hpp"
#include "game/ui/map/routes/WorldWrap.hpp"
#include "game/world/GameManager.hpp"

namespace tests {
namespace {

using core::Vec2;
using game::Node;

// The real map, and the legs of a route as its ribbons draw them.
class SeaLegs {
 public:
  explicit SeaLegs(MapGame& game)
      : layout(game::MapLayout::Parse(
            game.Runtime().services.Get<engine::Resources>().LoadText("World/layout"))),
        wrap{.width = layout.rect.Width()} {}

  game::Polyline Curve(const Node& origin, const Node& dest) const {
    const Vec2 start = Anchor(origin);
    const Vec2 end = wrap.Near(Anchor(dest), start);
    const Vec2 mid = wrap.Near(layout.MidPointOf(Name(origin), Name(dest)), (start + end) / 2.0F);
    return game::Polyline::Through(start, mid, end, 48);
  }

  Vec2 Anchor(const Node& node) const { return layout.AnchorOf(Name(node)); }
  float Distance(Vec2 a, Vec2 b) const { return glm::distance(a, wrap.Near(b, a)); }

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

 private:
  game::MapLayout layout;
  game::WorldWrap wrap;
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

// As the route builder lays a crossing between coasts that no land joins: out by the first coast's first
// sea link, over to the other coast's, and in.
std::vector<Node*> Crossing(Node& from, Node& to) {
  std::vector<Node*> path{&from, from.GetSeaConnection()};
  if (to.GetSeaConnection() != path.back()) {
    path.push_back(to.GetSeaConnection());
  }
  path.push_back(&to);
  return path;
}

// A leg into a port doubles back when its ribbon comes well nearer the crossing's end than that port is, by
// a quarter of the way that is left and never less than a hand's breadth: the route sails past where it is
// bound and back again.
bool DoublesBack(const SeaLegs& legs, const Node& from, const Node& port, Vec2 end) {
  const float portToEnd = legs.Distance(legs.Anchor(port), end);
  const game::Polyline curve = legs.Curve(from, port);
  float nearest = portToEnd;
  for (const Vec2& point : curve.Points()) {
    nearest = std::min(nearest, legs.Distance(point, end));
  }
  return portToEnd - nearest >= std::max(60.0F, portToEnd / 4);
}

TEST(SeaRouteTest, FewCrossingsSailPastTheirEndAndBack) {
  MapGame game;
  const SeaLegs legs(game);
  std::string doubling;
  int doubled = 0;
  for (Node* from : Coasts()) {
    for (Node* to : Coasts()) {
      if (from == to || from->LeadsTo(*to)) {
        continue;
      }
      const std::vector<Node*> path = Crossing(*from, *to);
      const auto intoPort = [&](std::size_t i) {
        return DoublesBack(legs, *path[i], *path[i + 1], legs.Anchor(*to));
      };
      const std::size_t portLegs = path.size() - 2;
      if (std::ranges::any_of(std::views::iota(std::size_t{0}, portLegs), intoPort)) {
        ++doubled;
        doubling += fmt::format("\n  {} to {}", SeaLegs::Name(*from), SeaLegs::Name(*to));
      }
    }
  }
  EXPECT_LE(doubled, 42) << "crossings that double back:" << doubling;
}

// A ribbon from one port to another keeps to the water, round a continent rather than over it.
TEST(SeaRouteTest, RibbonsBetweenPortsKeepMostlyToTheWater) {
  MapGame game;
  const SeaLegs legs(game);
  std::vector<Node*> ports;
  for (Node* coast : Coasts()) {
    if (std::ranges::find(ports, coast->GetSeaConnection()) == ports.end()) {
      ports.push_back(coast->GetSeaConnection());
    }
  }
  for (Node* from : ports) {
    for (Node* to : ports) {
      if (from != to) {
        EXPECT_LT(legs.LandShare(legs.Curve(*from, *to)), 0.12F)
            << SeaLegs::Name(*from) << " to " << SeaLegs::Name(*to);
      }
    }
  }
}

}  // namespace
}  // namespace tests
