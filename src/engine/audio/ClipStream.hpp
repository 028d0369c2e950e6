#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundStream.hpp"

namespace engine {

// A short sound, decoded once and shared by everything that plays it.
using Clip = std::vector<StereoFrame>;

// Reads a clip faster or slower than it was recorded, which raises or lowers its pitch.
class ClipStream final : public SoundStream {
 public:
  ClipStream(std::shared_ptr<const Clip> clip, double speed);

  std::size_t Length() const override;
  void Seek(std::size_t frame) override { position = frame; }
  void Read(std::span<StereoFrame> frames) override;

 private:
  std::shared_ptr<const Clip> clip;
  double speed;
  std::size_t position = 0;
};

}  // namespace engine
