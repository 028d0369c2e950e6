#pragma once

#include <atomic>

namespace engine {

// One volume control over a family of sounds.
class Bus {
 public:
  void SetVolume(float linear) { volume = linear; }
  float Volume() const { return volume; }

 private:
  std::atomic<float> volume = 1;
};

}  // namespace engine
