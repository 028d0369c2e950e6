#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Error.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace tests {

// A loudspeaker that is cranked by hand. Every file is a steady level on the left, chosen by the file's name,
// and that level times the seconds into the file on the right; so the mix tells what plays, and from where.
class FakeAudioDevice final : public engine::AudioDevice {
 public:
  static constexpr float effectSeconds = 0.25F;
  static constexpr float musicSeconds = 8;

  std::map<std::string, float> levels;
  bool connected = true;
  std::size_t framesDecoded = 0;

  void Start(Callback callback) override {
    if (!connected) {
      throw core::Error("Nothing is plugged in");
    }
    fill = std::move(callback);
  }

  void Stop() override { fill = nullptr; }

  std::unique_ptr<engine::SoundStream> Open(const core::Path& file) override {
    const float seconds = file.parent_path().filename() == "Music" ? musicSeconds : effectSeconds;
    return std::make_unique<Stream>(levels[file.stem().string()], Frames(seconds), framesDecoded);
  }

  std::vector<engine::StereoFrame> Record(float seconds) {
    std::vector<engine::StereoFrame> frames(Frames(seconds));
    fill(frames);
    return frames;
  }

  // What is heard at the end of the next so many seconds.
  engine::StereoFrame After(float seconds) { return Record(seconds).back(); }

 private:
  struct Stream final : engine::SoundStream {
    Stream(float level, std::size_t length, std::size_t& decoded)
        : level(level), length(length), decoded(decoded) {}

    std::size_t Length() const override { return length; }
    void Seek(std::size_t frame) override { position = frame; }
    void Read(std::span<engine::StereoFrame> frames) override {
      for (engine::StereoFrame& frame : frames) {
        frame = {level, level * static_cast<float>(position++) / engine::sampleRate};
      }
      decoded += frames.size();
    }

    float level;
    std::size_t length;
    std::size_t& decoded;
    std::size_t position = 0;
  };

  static std::size_t Frames(float seconds) { return static_cast<std::size_t>(seconds * engine::sampleRate); }

  Callback fill;
};

}  // namespace tests
