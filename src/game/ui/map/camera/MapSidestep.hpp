#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// Moves the unzoomed map to the left when a panel would cover the selected region, and back as the panel
// leaves or is hidden, as it is at the end of a game. A zoomed map is the player's to move.
class MapSidestep final : public GameComponent {
 public:
  // The owner is the map's parent; `panel` slides in from the right edge of the screen, and `clearArea` is
  // the part of the screen that nothing ever covers.
  MapSidestep(Object& owner, const Object& panel, const Object& clearArea)
      : GameComponent(owner), panel(panel), clearArea(clearArea) {}

 private:
  void Update() override;
  int ExecutionOrder() const override { return -1; }

  float KeepInReach(float homeX) const;

  RegionVariable& selectedRegion = shared.selectedRegion;
  FloatVariable& gameScale = shared.gameScale;

  const Object& panel;
  const Object& clearArea;
  float goal = 0;
};

}  // namespace game
