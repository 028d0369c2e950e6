#pragma once

#include "game/scenes/map/WorldMap.hpp"
#include "game/ui/actions/RouteBuilderUI.hpp"

namespace game {

// The route layer, the region buttons that it lays over the map, and the panels that confirm a path.
RouteBuilderUI& BuildRouteBuilder(const GameplayLayers& layers, const World& world, const WorldMap& map);

}  // namespace game
