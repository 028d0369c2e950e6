#include "game/ui/map/camera/MapSidestep.hpp"

#include <algorithm>

#include "game/world/Region.hpp"

namespace game {

void MapSidestep::Update() {
  constexpr float speed = 3600;
  float& shift = Owner().placement.position.x;
  const bool stepsAside = gameScale.Value() <= 1 && panel.IsShown();
  const float covered =
      stepsAside ? std::max(Tree().Root().WorldRect().max.x - panel.WorldRect().min.x, 0.0F) : 0;
  if (const Region* region = selectedRegion.Value(); region != nullptr && covered > 0) {
    goal = KeepInReach(region->node.visualAnchor.WorldPosition().x - shift);
  }
  goal = std::clamp(goal, -covered, 0.0F);
  shift = core::MoveTowards(shift, goal, speed * Time().Delta());
}

// The map stays where it is while the player looks from one region to the next, and moves only as far as it
// must to bring the selected one between the panel and the corner that the chairman keeps.
float MapSidestep::KeepInReach(float homeX) const {
  constexpr float panelClearance = 130;
  constexpr float edgeClearance = 64;
  const float farthest = panel.WorldRect().min.x - panelClearance - homeX;
  const float nearest = clearArea.WorldRect().min.x + edgeClearance - homeX;
  return std::max(std::min(goal, farthest), nearest);
}

}  // namespace game
