#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/SoundInstance.hpp"

namespace engine {

// Sums everything that is playing. One callback mixes it all, which keeps layers in step.
class Mixer {
 public:
  void Add(std::shared_ptr<SoundInstance> instance);

  // Overwrites `output` with the next frames. For the audio thread.
  void Mix(std::span<StereoFrame> output);

 private:
  std::mutex mutex;
  std::vector<std::shared_ptr<SoundInstance>> instances;
};

}  // namespace engine
