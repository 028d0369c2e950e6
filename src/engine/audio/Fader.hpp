#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/audio/SoundStream.hpp"

namespace engine {

// A gain that slides to its target frame by frame, because a jump would be heard as a click.
class Fader {
 public:
  // Takes `seconds` from wherever it is now. Naming the same target again does not restart the slide.
  void SlideTo(float gain, float seconds) {
    if (gain != target) {
      from = At(0);
      target = gain;
      length = static_cast<std::size_t>(seconds * sampleRate);
      elapsed = 0;
    }
  }

  // The gain so many frames from now.
  float At(std::size_t frames) const {
    const std::size_t then = elapsed + frames;
    return then >= length ? target
                          : from + (target - from) * static_cast<float>(then) / static_cast<float>(length);
  }

  void Advance(std::size_t frames) { elapsed = std::min(elapsed + frames, length); }

  bool IsShut() const { return target == 0 && elapsed == length; }

 private:
  float from = 0;
  float target = 0;
  std::size_t length = 0;
  std::size_t elapsed = 0;
};

}  // namespace engine
