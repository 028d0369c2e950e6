#pragma once

#include <string>
#include <vector>

#include "engine/services/Resources.hpp"
#include "game/world/Region.hpp"

namespace game {

// The regions and seas of the map, how they are linked, and the numbers with which the regions start.
struct WorldFile {
  struct NodeEntry {
    std::string name;
    std::vector<std::string> connections;
  };

  struct RegionEntry : NodeEntry {
    float demand = 1;
    float police = 0;
    float cartel = 0;
    Region::RegionBiome biome = Region::RegionBiome::URBAN;
  };

  std::vector<RegionEntry> regions;
  std::vector<NodeEntry> seas;

  // Throws an Error that names the file and the place: for a missing field, a name used twice, an unknown
  // neighbour, or a link that is listed at one end only.
  static WorldFile Parse(const engine::TextAsset& file);
};

}  // namespace game
