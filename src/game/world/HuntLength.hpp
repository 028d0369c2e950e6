#pragma once

#include <cmath>

#include "game/state/Shared.hpp"

namespace game {

// The days from the start of a hunt to the capture, at the base pace that no trait or ability has changed. A
// hunt that does not advance never ends, and is given as 0.
inline int HuntDays(const Shared& shared) {
  const float pace = shared.captureIncreasePerTick.Value();
  return pace > 0 ? static_cast<int>(std::ceil(1 / pace)) : 0;
}

}  // namespace game
