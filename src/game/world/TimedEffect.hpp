#pragma once

#include <functional>
#include <vector>

#include "game/state/Shared.hpp"

namespace game {

// While one lives, the game reads as if every timed effect had run out; afterwards it has its exact values
// back. Effects are not saved, so a save made without it would keep their changes for good.
class TimedEffectsLifted {
 public:
  TimedEffectsLifted();
  TimedEffectsLifted(const TimedEffectsLifted&) = delete;
  TimedEffectsLifted& operator=(const TimedEffectsLifted&) = delete;
  ~TimedEffectsLifted();

  void Replace(float& value, float standIn);
  void Replace(FloatVariable& variable, float standIn);

 private:
  std::vector<std::function<void()>> restorations;
};

// A ticked component that changes saved values for a time.
class TimedEffect {
 public:
  virtual ~TimedEffect() = default;

  // Replaces each value that it has changed with what that would be without it.
  virtual void Lift(TimedEffectsLifted& lifted) = 0;
};

}  // namespace game
