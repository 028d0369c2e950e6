#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// Moves the unzoomed map to the left when a panel would cover the selected region, and back as the panel
// leaves. A zoomed map is the player's to move.
class MapSidestep final : public GameComponent {
 public:
  // The owner is the map's parent; `panel` slides in from the right edge of the screen.
  MapSidestep(Object& owner, const Object& panel) : GameComponent(owner), panel(panel) {}

 private:
  void Update() override;
  int ExecutionOrder() const override { return -1; }

  RegionVariable& selectedRegion = shared.selectedRegion;
  FloatVariable& gameScale = shared.gameScale;

  const Object& panel;
  float goal = 0;
};

}  // namespace game
