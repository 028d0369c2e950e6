#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void Mixer::Add(std::shared_ptr<SoundInstance> instance) {
  const std::scoped_lock lock(mutex);
  // Finished sounds are dropped here so that the audio thread never frees memory or closes a file.
  std::erase_if(instances, [](const auto& each) { return each->IsFinished(); });
  instances.push_back(std::move(instance));
}

void Mixer::Mix(std::span<StereoFrame> output) {
  std::ranges::fill(output, StereoFrame{});
  const std::scoped_lock lock(mutex);
  for (const auto& instance : instances) {
    instance->MixInto(output);
  }
  for (StereoFrame& frame : output) {
    frame = {std::clamp(frame.left, -1.0F, 1.0F), std::clamp(frame.right, -1.0F, 1.0F)};
  }
}

}  // namespace engine
