#pragma once

#include <memory>

#include "engine/audio/AudioDevice.hpp"

namespace platform {

// The system's default sound output, with Ogg Vorbis files to play on it.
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
};

}  // namespace platform
