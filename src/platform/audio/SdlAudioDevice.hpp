#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.hpp"

namespace platform {

// The system's default sound output, with Ogg Vorbis files to play on it. It opens with the object, on the
// thread that makes it, and may be started from another.
class SdlAudioDevice final : public engine::AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;

  void Start(Callback callback) override;
  void Stop() override;
  std::unique_ptr<engine::SoundStream> Open(const core::Path& file) override;

 private:
  class Output;

  std::unique_ptr<Output> output;
  std::string fault;  // Why there is no output.
};

}  // namespace platform
