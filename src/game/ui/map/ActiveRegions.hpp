#pragma once

#include <vector>

#include "core/Random.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"

namespace game {

// One of the regions that the product reaches or the player fully controls; null when there is none.
inline Region* PickActiveRegion(core::Random& random) {
  std::vector<Region*> regions = GameManager::GetAllRegions();
  std::erase_if(regions, [](const Region* region) { return !region->presence && !region->IsControlled(); });
  return regions.empty() ? nullptr : random.Pick(regions);
}

}  // namespace game
