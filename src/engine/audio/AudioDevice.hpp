#pragma once

#include <functional>
#include <memory>
#include <span>

#include "core/Files.hpp"
#include "engine/audio/SoundStream.hpp"

namespace engine {

// What sound needs of the machine: a loudspeaker and a decoder.
class AudioDevice {
 public:
  using Callback = std::function<void(std::span<StereoFrame>)>;

  virtual ~AudioDevice() = default;

  // Starts asking `fill` for sound, on a thread of the device's own. Throws an Error when there is no output.
  virtual void Start(Callback fill) = 0;

  // Returns once the callback has run for the last time.
  virtual void Stop() = 0;

  // Throws an Error when the file cannot be played.
  virtual std::unique_ptr<SoundStream> Open(const core::Path& file) = 0;
};

}  // namespace engine
