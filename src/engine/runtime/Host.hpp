#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Log.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/services/Device.hpp"
#include "engine/services/FontMetrics.hpp"
#include "engine/services/Http.hpp"
#include "engine/services/PictureReader.hpp"
#include "engine/services/SystemInfo.hpp"

namespace engine {

// The outside world as the app meets it. All of it outlives the app.
struct Host {
  Resources& resources;
  FontMetrics& fonts;
  PictureReader& pictures;
  Device& device;
  core::Path dataFolder;
  std::uint32_t seed = 0;
  AudioDevice* audio = nullptr;       // None for a run without sound.
  Http* http = nullptr;               // None for a run that must stay off the network.
  std::optional<std::string> logUrl;  // Holds over the configured one.
  SystemInfo system;
  core::LogBacklog* earlyLog = nullptr;  // What was logged before the app was built.
};

}  // namespace engine
