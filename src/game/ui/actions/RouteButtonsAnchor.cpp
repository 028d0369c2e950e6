#include "game/ui/actions/RouteButtonsAnchor.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr Vec2 nodeRoom{130, 130};  // A node's mark and its name.
constexpr std::array anchorReaches{1.05F, 1.5F, 2.0F, 2.5F, 3.0F};
constexpr std::array<Vec2, 8> anchorSides{
    {{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

}  // namespace

void RouteButtonsAnchor::Update() {
  if (builder.PathEnd() == nullptr) {
    return;
  }
  const Vec2 end = builder.PathEnd()->visualAnchor.WorldPosition();
  const Vec2 clearance = (Owner().Size() + nodeRoom) / 2.0F;
  for (const float reach : anchorReaches) {
    for (const Vec2& side : anchorSides) {
      if (const Vec2 spot = KeptInside(end + side * clearance * reach); !HidesANode(spot)) {
        Owner().SetWorldPosition(spot);
        return;
      }
    }
  }
  Owner().SetWorldPosition(KeptInside(end + anchorSides.front() * clearance));
}

Vec2 RouteButtonsAnchor::KeptInside(Vec2 position) const {
  const core::Rect room = Owner().Parent()->WorldRect();
  const Vec2 half = Owner().Size() / 2.0F;
  return glm::clamp(position, room.min + half, room.max - half);
}

bool RouteButtonsAnchor::HidesANode(Vec2 position) const {
  const auto covered = core::Rect::Around(position, Owner().Size() + nodeRoom);
  return std::ranges::any_of(nodes, [&](const Node* node) {
    const bool marked = builder.IsOnPath(*node) || (node->GetRegion() != nullptr && builder.Offers(*node));
    return marked && covered.Contains(node->visualAnchor.WorldPosition());
  });
}

}  // namespace game
