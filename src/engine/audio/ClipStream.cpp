/*
 * Resamples a shared clip by stepping through it at `speed` and blending neighbouring frames, for
 * reads that stay within Length().
 */
#include "engine/audio/ClipStream.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

ClipStream::ClipStream(std::shared_ptr<const Clip> clip, double speed)
    : clip(std::move(clip)), speed(speed) {}

std::size_t ClipStream::Length() const {
  return static_cast<std::size_t>(static_cast<double>(clip->size()) / speed);
}

void ClipStream::Read(std::span<StereoFrame> frames) {
  for (StereoFrame& frame : frames) {
    // Multiplied from the frame count, so rounding does not add up: at speed 1.5, position 3 gives
    // 4.5, halfway between frames 4 and 5.
    const double exact = static_cast<double>(position++) * speed;
    const auto index = static_cast<std::size_t>(exact);
    const auto between = static_cast<float>(exact - std::floor(exact));
    const StereoFrame& before = (*clip)[index];
    const StereoFrame& after = (*clip)[std::min(index + 1, clip->size() - 1)];
    frame = {std::lerp(before.left, after.left, between), std::lerp(before.right, after.right, between)};
  }
}

}  // namespace engine
