#pragma once

#include <memory>

#include "game/scenes/GameplayLayers.hpp"
#include "game/scenes/WorldBuilder.hpp"
#include "game/ui/map/RegionShape.hpp"

namespace game {

// The drawn world, for other screens to build on.
struct WorldMap {
  Ui map;  // Panned and zoomed; every node's visual anchor lies in it.
  std::shared_ptr<const MapLayout> layout;
  engine::Button& sea;  // Clears the selection.
  Ui marks;             // All that stands on the land: markers, ribbons, planes and bubbles.

  // A sheet that is shown with `layer` and moves with the map, over the land but under ribbons and markers.
  // It keeps taps from the map, and lets drags and pinches through.
  Ui AddOverlay(Ui layer) const;

  // Keeps the selected region out from under a panel that slides in from the right.
  void MakeWayFor(const Object& panel) const;

  // A region's shape in its own colour, on an object of its name that also carries a Button.
  RegionShape& AddRegionButton(Ui sheet, const Region& region) const;
};

WorldMap BuildWorldMap(const GameplayLayers& layers, const World& world);

}  // namespace game
