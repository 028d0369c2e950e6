#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/state/Shared.hpp"

namespace game {

// The days from now to the capture, at the base pace that no trait or ability has changed. A hunt that does
// not advance never ends, and is given as 0; one too slow to count in an int is given as the most that an int
// holds.
inline int HuntDaysLeft(const Shared& shared) {
  const float pace = shared.captureIncreasePerTick.Value();
  if (!(pace > 0)) {
    return 0;
  }
  const float left = std::max(1 - shared.captureProgress.Value(), 0.0F);
  const float days = std::ceil(left / pace);
  constexpr float tooMany = 2147483648.0F;  // One more than an int holds.
  return days < tooMany ? static_cast<int>(days) : std::numeric_limits<int>::max();
}

}  // namespace game
