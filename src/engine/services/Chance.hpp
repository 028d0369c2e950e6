#pragma once

#include "core/Random.hpp"

namespace engine {

// The two sources of chance. Whatever is only seen or heard draws from `visuals`, so that the frame rate
// cannot change the course of a game.
struct Chance {
  explicit Chance(std::uint32_t seed) : gameplay(seed), visuals(~seed) {}

  core::Random gameplay;
  core::Random visuals;
};

}  // namespace engine
