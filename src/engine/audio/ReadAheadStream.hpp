#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundStream.hpp"

namespace engine {

// Reads another stream in long stretches and hands them out as they are asked for. A decoder that is woken
// for each short buffer of the device finds its tables gone from the cache every time, and then costs nearly
// twice as much.
class ReadAheadStream final : public SoundStream {
 public:
  // About a third of a second: longer stretches save little more, and each is decoded within one buffer of
  // the device.
  static constexpr std::size_t stretchFrames = 16384;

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
