#include "game/world/TimedEffect.hpp"

#include <utility>

#include "game/world/GameManager.hpp"

namespace game {

TimedEffectsLifted::TimedEffectsLifted() {
  for (TimedEffect* effect : GameManager::GetAllTimedEffects()) {
    effect->Lift(*this);
  }
}

// Backwards, so that a value lifted twice ends as it first was.
TimedEffectsLifted::~TimedEffectsLifted() {
  for (; !restorations.empty(); restorations.pop_back()) {
    restorations.back()();
  }
}

void TimedEffectsLifted::Replace(float& value, float standIn) {
  // The closure keeps a reference, so the value must outlive this object.
  restorations.emplace_back([&value, original = std::exchange(value, standIn)] { value = original; });
}

void TimedEffectsLifted::Replace(FloatVariable& variable, float standIn) {
  restorations.emplace_back([&variable, original = variable.Value()] { variable.SetSilently(original); });
  variable.SetSilently(standIn);
}

}  // namespace game
