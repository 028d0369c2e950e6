/*
 * Gives the map tests a running game and short ways to reach what is on its map. Regions and nodes
 * are found by name through static lookups of the game world, so the static helpers need a MapGame
 * alive; the others search the object tree below the map.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/GameManager.hpp"
#include "game/world/NodeMap.hpp"
#include "game/world/Region.hpp"
#include "game/world/Route.hpp"
#include "support/TestGame.hpp"

namespace tests {

// A new game in which no event comes to cover the map.
class MapGame : public TestGame {
 public:
  explicit MapGame(playtest::Options options = {}) : TestGame(std::move(options)) {
    Shared().longTickInterval.Set(100'000);
    Wait(1);
  }

  static game::Region& RegionNamed(std::string_view name) {
    return *game::GameManager::FindRegionByName(name);
  }
  static core::Vec2 AnchorOf(std::string_view node) {
    return game::NodeMap::FindNode(node)->visualAnchor.WorldPosition();
  }

  // Builds a laboratory at the origin if there is none.
  static game::Route& AddRoute(std::string_view origin, std::string_view destination) {
    game::Region& from = RegionNamed(origin);
    if (!from.regionLab) {
      from.AddLaboratory();
    }
    // The call to value() throws if no route can be made between the two nodes, so a test fails
    // here and not later on.
    return from.AddRoute(game::NodeMap::CreateRoute(from.node, RegionNamed(destination).node).value());
  }

  engine::Object& Map() { return *Top().Find("Map Window")->Find("Map"); }

  template <class T>
  T& OnMap(std::string_view name) {
    return *Map().Find(name)->Get<T>();
  }

  // False for an object that does not exist as well as for a hidden one.
  bool Shows(std::string_view name) {
    const engine::Object* object = Map().Find(name);
    return object != nullptr && object->IsShown();
  }
};

// The tolerance holds for x and y separately, so points 0.1 apart on both axes still pass.
inline testing::AssertionResult Near(core::Vec2 a, core::Vec2 b, float tolerance = 0.1F) {
  return testing::AssertionResult(std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance)
         << "(" << a.x << ", " << a.y << ") against (" << b.x << ", " << b.y << ")";
}

}  // namespace tests
