#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/state/Shared.hpp"

namespace game {

// The days from the start of a hunt to the capture, at the base pace that no trait or ability has changed. A
// hunt that does not advance never ends, and is given as 0; one too slow to count in an int is given as the
// most that an int holds.
inline int HuntDays(const Shared& shared) {
  const double pace = shared.captureIncreasePerTick.Value();
  if (!(pace > 0)) {
    return 0;
  }
  constexpr double longest = std::numeric_limits<int>::max();
  return static_cast<int>(std::min(std::ceil(1 / pace), longest));
}

}  // namespace game
