#pragma once

#include <cmath>
#include <string>

#include "core/Culture.hpp"

namespace game {

// An amount as the HUD writes it: rounded down, with commas between the thousands in every language.
inline std::string FlooredMoneyText(float amount) {
  return core::GroupedText(std::floor(amount), core::Culture::Invariant());
}

}  // namespace game
