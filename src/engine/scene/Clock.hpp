#pragma once

#include <cstdint>

namespace engine {

// The time of the frame being run. Scaled time follows `timeScale`; real time does not.
class Clock {
 public:
  float timeScale = 1;

  void Advance(float realSeconds) {
    realDelta = realSeconds;
    delta = realSeconds * timeScale;
    realTime += realDelta;
    time += delta;
    ++frame;
  }

  float Delta() const { return delta; }
  float RealDelta() const { return realDelta; }

  // Seconds since the app started.
  double Time() const { return time; }
  double RealTime() const { return realTime; }

  std::uint64_t Frame() const { return frame; }

 private:
  float delta = 0;
  float realDelta = 0;
  double time = 0;
  double realTime = 0;
  std::uint64_t frame = 0;
};

}  // namespace engine
