#pragma once

#include <algorithm>

#include "game/state/Shared.hpp"

namespace game {

// Loyalty stops at full; only a reward bubble lifts it beyond.
inline void AddLoyalty(Shared& shared, float change) {
  shared.loyalty.Set(std::min(shared.loyalty.Value() + change, 1.0F));
}

}  // namespace game
