#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.hpp"
#include "engine/services/Device.hpp"
#include "engine/services/FontMetrics.hpp"
#include "engine/services/PictureReader.hpp"

namespace engine {

// The outside world as the app meets it. All of it outlives the app.
struct Host {
  Resources& resources;
  FontMetrics& fonts;
  PictureReader& pictures;
  Device& device;
  core::Path dataFolder;
  std::uint32_t seed = 0;
  AudioDevice* audio = nullptr;  // None for a run without sound.
};

}  // namespace engine
