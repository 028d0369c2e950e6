/*
 * Records the owner's position and scale on start, then sets the enabled ones to their start value
 * times each factor received, so repeated changes do not compound.
 */
#include "game/ui/map/camera/ElementScaler.hpp"

namespace game {

void ElementScaler::OnScaleChanged(float newValue) {
  if (scalePosition) {
    Owner().SetWorldPosition(startPos * newValue);
  }
  if (scaleLocalScale) {
    Owner().scale = startScale * newValue;
  }
  if (scaleLocalPosition) {
    Owner().SetLocalPosition(startLocalPos * newValue);
  }
}

void ElementScaler::OnStart() {
  startPos = Owner().WorldPosition();
  startLocalPos = Owner().LocalPosition();
  startScale = Owner().scale;
  Listen(scaleChangedEvent, &ElementScaler::OnScaleChanged);
}

}  // namespace game
