#include "game/ui/map/camera/MapSidestep.hpp"

#include <algorithm>

#include "game/world/Region.hpp"

namespace game {

void MapSidestep::Update() {
  constexpr float clearance = 130;
  constexpr float speed = 3600;
  float& shift = Owner().placement.position.x;
  const float panelEdge = panel.WorldRect().min.x;

  // Stepping only further aside keeps the map still while the player looks from one region to the next.
  if (const Region* region = selectedRegion.Value()) {
    goal = std::min(goal, shift + panelEdge - clearance - region->node.visualAnchor.WorldPosition().x);
  }
  const float covered =
      gameScale.Value() > 1 ? 0 : std::max(Tree().Root().WorldRect().max.x - panelEdge, 0.0F);
  goal = std::max(goal, -covered);
  shift = core::MoveTowards(shift, goal, speed * Time().Delta());
}

}  // namespace game
