#pragma once

#include "core/Random.hpp"
#include "game/state/Shared.hpp"

namespace game {

// The chairman's reward for securing a region: tokens for a mobster, less attention from the law for a
// schemer, loyalty for a master of subterfuge.
void PaySecuringBonus(Shared& shared, core::Random& random);

// Lowers notoriety or, once that is full, the progress of the capture.
void ThrowOffTheLaw(Shared& shared, float amount);

}  // namespace game
