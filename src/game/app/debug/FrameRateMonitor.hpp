/*
 * Adds up real frame times and rewrites a text readout each time half a second has gathered, then
 * starts a new sample.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Text.hpp"

namespace game {

// While shown, writes the frame rate and the average and longest frame of each half second.
class FrameRateMonitor final : public engine::Component {
 public:
  FrameRateMonitor(engine::Object& owner, engine::Text& readout) : Component(owner), readout(readout) {}

 private:
  struct Sample {
    float frames = 0;
    float seconds = 0;
    float longest = 0;
  };

  static constexpr float sampleSeconds = 0.5F;

  void OnEnable() override {
    sample = {};
    readout.Set("");
  }

  void Update() override {
    const float frame = Time().RealDelta();
    sample = {sample.frames + 1, sample.seconds + frame, std::max(sample.longest, frame)};
    // The current frame is already counted, so frames is at least 1 and seconds is above zero when
    // they divide. For example, 30 frames in 0.5 seconds give 60 FPS and 16.7 ms.
    if (sample.seconds >= sampleSeconds) {
      readout.Set(fmt::format("{:.0f} FPS · {:.1f} ms · max {:.1f} ms", sample.frames / sample.seconds,
                              1000 * sample.seconds / sample.frames, 1000 * sample.longest));
      sample = {};
    }
  }

  engine::Text& readout;
  Sample sample;
};

}  // namespace game
