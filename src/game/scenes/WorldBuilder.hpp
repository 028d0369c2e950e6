#pragma once

#include <vector>

#include "game/world/NodeMap.hpp"
#include "game/world/Region.hpp"

namespace game {

// The world as it was built, for the map to position and draw; see world/MapViews.hpp.
struct World {
  NodeMap& nodeMap;  // On the object "World", whose children are the nodes, each named as in the world file.
  std::vector<Region*> regions;
  std::vector<Node*> nodes;  // Those of the regions, in the same order, then the seas.
};

// Adds the regions and seas of "World/world" under `root`, with nothing drawn.
World BuildWorld(Object& root);

}  // namespace game
