/*
 * Places the controls by trying spots on widening rings around the path's end and taking the first
 * that covers no point worth seeing. This runs on each update and again when the path changes;
 * without a path the controls stay where they are.
 */
#include "game/ui/actions/RouteButtonsAnchor.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/world/Region.hpp"

namespace game {
namespace {

constexpr Vec2 roomAroundNode{104, 104};
constexpr int searchRings = 24;
constexpr int searchSpokes = 24;
constexpr float searchRingGap = 32;

// The first spoke points down, where a thumb covers least of the map.
Vec2 SearchOffset(int ring, int spoke) {
  // On ring 1, spoke 0 gives (0, -32) and spoke 6, a quarter turn on, gives (32, 0). Ring 24
  // reaches 768.
  const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(spoke) / searchSpokes;
  return Vec2(std::sin(angle), -std::cos(angle)) * (static_cast<float>(ring) * searchRingGap);
}

}  // namespace

void RouteButtonsAnchor::Update() {
  const Node* end = builder.PathEnd();
  if (end == nullptr) {
    return;
  }
  const Region* region = end->GetRegion();
  view.endName.Set(region != nullptr ? region->GetLocalizedName()
                                     : terms.Translate("ROUTE_BUILDER_OPEN_SEA"));
  view.endMark.SetWorldPosition(end->visualAnchor.WorldPosition());
  Owner().SetWorldPosition(FreeSpotNear(end->visualAnchor.WorldPosition()));
}

std::vector<Vec2> RouteButtonsAnchor::PointsToKeepInSight() const {
  std::vector<Vec2> points;
  for (const Node* node : nodes) {
    // Nodes at sea count only while they are on the path.
    if (builder.IsOnPath(*node) || (node->GetRegion() != nullptr && builder.Offers(*node))) {
      points.push_back(node->visualAnchor.WorldPosition());
    }
  }
  return points;
}

Vec2 RouteButtonsAnchor::FreeSpotNear(Vec2 end) const {
  const std::vector<Vec2> points = PointsToKeepInSight();
  for (int ring = 1; ring <= searchRings; ++ring) {
    for (int spoke = 0; spoke < searchSpokes; ++spoke) {
      // Moved inside the parent before the test, because the move can push a spot back over a
      // point.
      const Vec2 spot = KeptInside(end + SearchOffset(ring, spoke));
      const auto covered = core::Rect::Around(spot, Owner().Size() + roomAroundNode);
      if (std::ranges::none_of(points, [&](Vec2 point) { return covered.Contains(point); })) {
        return spot;
      }
    }
  }
  // All 576 spots cover something, so the controls settle over the end itself.
  return KeptInside(end);
}

Vec2 RouteButtonsAnchor::KeptInside(Vec2 position) const {
  const core::Rect room = Owner().Parent()->WorldRect();
  const Vec2 half = Owner().Size() / 2.0F;
  // Relies on a parent at least as large as the controls; otherwise the lower bound would pass the
  // upper.
  return glm::clamp(position, room.min + half, room.max - half);
}

}  // namespace game
