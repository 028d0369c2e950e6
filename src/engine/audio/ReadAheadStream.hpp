#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundStream.hpp"

namespace engine {

// Reads another stream in long stretches and hands them out as they are asked for. A decoder that is woken
// for each short buffer of the device finds its tables gone from the cache every time, and then costs some
// half as much again.
class ReadAheadStream final : public SoundStream {
 public:
  // About a fifth of a second.
  static constexpr std::size_t stretchFrames = 8192;

  explicit ReadAheadStream(std::unique_ptr<SoundStream> source);

  std::size_t Length() const override { return source->Length(); }
  void Seek(std::size_t frame) override { position = frame; }
  void Read(std::span<StereoFrame> frames) override;

 private:
  void ReadStretch();

  std::unique_ptr<SoundStream> source;
  std::vector<StereoFrame> ahead;  // The stretch from `aheadStart` on.
  std::size_t aheadStart = 0;
  std::size_t sourcePosition = 0;
  std::size_t position = 0;
};

}  // namespace engine
