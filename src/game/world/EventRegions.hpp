#pragma once

#include <algorithm>
#include <vector>

#include "game/state/Shared.hpp"
#include "game/world/Region.hpp"

namespace game {

// The regions in which events can happen, in the order in which they started. Regions list themselves.
class EventRegions {
 public:
  static void Register(Region& region) {
    if (std::ranges::find(regions, &region) == regions.end()) {
      regions.push_back(&region);
    }
  }

  static void Unregister(Region& region) { std::erase(regions, &region); }

  static const std::vector<Region*>& All() { return regions; }

 private:
  static inline std::vector<Region*> regions;
};

}  // namespace game
