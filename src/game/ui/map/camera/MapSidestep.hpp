#pragma once

#include "game/state/GameComponent.hpp"
#include "game/ui/map/camera/CameraMovement.hpp"

namespace game {

// Moves the unzoomed map to the left when a panel would cover the selected region, and back as the panel
// leaves or is hidden, as it is at the end of a game. A zoomed map is the player's to move, but a region
// tapped there is brought into view beside its panel.
class MapSidestep final : public GameComponent {
 public:
  // The owner is the map's parent; `panel` slides in from the right edge of the screen, and `clearArea` is
  // the part of the screen that nothing ever covers.
  struct View {
    const Object& panel;
    const Object& clearArea;
    Object& map;
    CameraMovement& camera;
  };

  MapSidestep(Object& owner, const View& view) : GameComponent(owner), view(view) {}

 private:
  void OnCreate() override;
  void Update() override;
  int ExecutionOrder() const override { return -1; }

  float KeepInReach(float homeX) const;
  void BringIntoView(const Region& region);

  RegionVariable& selectedRegion = shared.selectedRegion;
  FloatVariable& gameScale = shared.gameScale;

  View view;
  float goal = 0;
  bool bringing = false;  // A region tapped on a zoomed map is still on its way into view.
};

}  // namespace game
