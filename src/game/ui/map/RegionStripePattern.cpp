/*
 * Polls a region four times a second to decide whether its shape is striped, and moves the stripes
 * each frame while the polled presence holds.
 */
#include "game/ui/map/RegionStripePattern.hpp"

#include <cmath>

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Region.hpp"

namespace game {

void RegionStripePattern::RecomputePresence() {
  activePresence = parentRegion.presence;
  image.striped = parentRegion.regionLab || LabGroupRegistrar::GetIncomingRoute(parentRegion) != nullptr ||
                  (activePresence && !parentRegion.regionLocalLab);
}

void RegionStripePattern::Update() {
  constexpr float recheckSeconds = 0.25F;
  presenceTimer -= Time().Delta();
  if (presenceTimer <= 0) {
    presenceTimer = recheckSeconds;
    RecomputePresence();
  }
  if (activePresence && image.striped) {
    // The offset is counted in stripes and wraps at 1, so 0.9 + 0.2 becomes 0.1.
    image.stripeOffset = std::fmod(image.stripeOffset + Time().Delta() * slideSpeed, 1.0F);
  }
}

}  // namespace game
