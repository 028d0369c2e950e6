#include "game/ui/map/camera/MapSidestep.hpp"

#include <glm/common.hpp>

#include <algorithm>

#include "game/world/Region.hpp"

namespace game {
namespace {

constexpr float speed = 3600;
constexpr float panelClearance = 130;
constexpr float edgeClearance = 64;
constexpr float barClearance = 160;  // Enough to show much of the region around its mark.

}  // namespace

void MapSidestep::OnCreate() {
  Listen(selectedRegion.changed,
         [this] { bringing = selectedRegion.Value() != nullptr && gameScale.Value() > 1; });
}

void MapSidestep::Update() {
  float& shift = Owner().placement.position.x;
  const bool stepsAside = gameScale.Value() <= 1 && view.panel.IsShown();
  const float covered =
      stepsAside ? std::max(Tree().Root().WorldRect().max.x - view.panel.WorldRect().min.x, 0.0F) : 0;
  const Region* region = selectedRegion.Value();
  if (region != nullptr && covered > 0) {
    goal = KeepInReach(region->node.visualAnchor.WorldPosition().x - shift);
  }
  goal = std::clamp(goal, -covered, 0.0F);
  shift = core::MoveTowards(shift, goal, speed * Time().Delta());
  if (bringing && region != nullptr && gameScale.Value() > 1) {
    BringIntoView(*region);
  }
}

// The map stays where it is while the player looks from one region to the next, and moves only as far as it
// must to bring the selected one between the panel and the corner that the chairman keeps.
float MapSidestep::KeepInReach(float homeX) const {
  const float farthest = view.panel.WorldRect().min.x - panelClearance - homeX;
  const float nearest = view.clearArea.WorldRect().min.x + edgeClearance - homeX;
  return std::max(std::min(goal, farthest), nearest);
}

// Pans the zoomed map as far as it must, a step a frame, to bring the region between the bars and beside the
// panel as it will stand once it is out; it stops there, or where the map's edge meets the screen's.
void MapSidestep::BringIntoView(const Region& region) {
  const core::Rect clear = view.clearArea.WorldRect();
  const float panelLeft = Tree().Root().WorldRect().max.x - view.panel.WorldRect().Width();
  const core::Rect reach{{clear.min.x + edgeClearance, clear.min.y + barClearance},
                         {panelLeft - panelClearance, clear.max.y - barClearance}};
  const Vec2 point = region.node.visualAnchor.WorldPosition();
  const Vec2 needed = glm::clamp(point, reach.min, reach.max) - point;
  const float step = speed * Time().Delta();
  const Vec2 move{core::MoveTowards(0, needed.x, step), core::MoveTowards(0, needed.y, step)};
  const Vec2 before = view.map.WorldPosition();
  view.map.SetWorldPosition(before + move);
  view.camera.ClampToViewport();
  bringing = glm::length(view.map.WorldPosition() - before) > 0.01F;
}

}  // namespace game
