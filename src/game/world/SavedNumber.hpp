#pragma once

#include <algorithm>

namespace game {

// A number from a save file, cut down to a size that no game reaches, but that the rules can still multiply
// by two more of its kind without overflowing.
constexpr float WithinReason(float saved) {
  constexpr float largest = 1e10F;
  return std::clamp(saved, -largest, largest);
}

}  // namespace game
