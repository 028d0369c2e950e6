#pragma once

#include <vector>

namespace engine {

// A value over time: a cubic from each key to the next, level before the first and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  std::vector<Key> keys;  // In order of time.

  // There must be a key.
  float At(float time) const;
};

}  // namespace engine
