#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace core {

// A seeded generator whose draws are the same on every machine, which the standard distributions' are not.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator(seed) {}

  // In [0, 1].
  float Value() { return static_cast<float>(generator() >> 8U) / static_cast<float>(0xFFFFFF); }

  // In [min, max].
  float Float(float min, float max) { return min + (max - min) * Value(); }

  // In [min, max); `min` when that range is empty.
  int Int(int min, int max) {
    const auto span = static_cast<std::uint64_t>(max > min ? std::int64_t{max} - min : 0);
    return static_cast<int>(min + static_cast<std::int64_t>((generator() * span) >> 32U));
  }

  // One of `items`, which must not be empty.
  decltype(auto) Pick(auto&& items) { return items[Int(0, static_cast<int>(std::size(items)))]; }

 private:
  std::mt19937 generator;
};

}  // namespace core
