/*
 * Finds the keys on either side of a time and runs a cubic between them.
 */
#include "engine/motion/Curve.hpp"

#include <algorithm>

#include "core/Math.hpp"

namespace engine {

float Curve::At(float time) const {
  // The first key later than `time`, so `span` is above zero even where two keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin() || next == keys.end()) {
    return next == keys.begin() ? keys.front().value : keys.back().value;
  }
  const Key& from = *std::prev(next);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // The smooth step is flat at both keys, so the slopes come from this alone, and it is 0 at
  // either end.
  const float bend = span * t * (1 - t) * (from.outSlope * (1 - t) - next->inSlope * t);
  return core::Lerp(from.value, next->value, core::SmoothStep(t)) + bend;
}

}  // namespace engine
