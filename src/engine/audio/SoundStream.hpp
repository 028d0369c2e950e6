#pragma once

#include <cstddef>
#include <span>

namespace engine {

// Frames a second, of every sound file and of the mix.
inline constexpr int sampleRate = 44100;

// One instant of sound, laid out as audio devices expect it.
struct StereoFrame {
  float left = 0;
  float right = 0;
};

// A sound of known length that is read from front to back.
class SoundStream {
 public:
  virtual ~SoundStream() = default;

  virtual std::size_t Length() const = 0;
  virtual void Seek(std::size_t frame) = 0;

  // Fills `frames` with what comes next. Callers never read past the end.
  virtual void Read(std::span<StereoFrame> frames) = 0;
};

}  // namespace engine
