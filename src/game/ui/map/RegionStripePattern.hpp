#pragma once

#include "game/state/GameComponent.hpp"
#include "game/ui/map/RegionShape.hpp"

namespace game {

// Stripes a region where the organisation works, and slides the stripes while the product arrives.
class RegionStripePattern final : public GameComponent {
 public:
  RegionStripePattern(Object& owner, const Region& parentRegion, RegionShape& image)
      : GameComponent(owner), parentRegion(parentRegion), image(image) {}

  float slideSpeed = 1;  // Stripes per second.

  void RecomputePresence();

 private:
  void OnStart() override { RecomputePresence(); }
  void Update() override;

  const Region& parentRegion;
  RegionShape& image;
  float presenceTimer = 0;
  bool activePresence = false;
};

}  // namespace game
