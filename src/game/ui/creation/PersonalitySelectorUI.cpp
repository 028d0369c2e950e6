/*
 * Steps the shared personality with wraparound and turns both carousels the same way, so panels
 * and value stay in step.
 */
#include "game/ui/creation/PersonalitySelectorUI.hpp"

#include "game/state/Personality.hpp"

namespace game {
namespace {

constexpr int lastPersonality = static_cast<int>(allPersonalities.back());

}  // namespace

void PersonalitySelectorUI::OnRightButtonPressed() {
  MoveAbilitiesRight();
  MoveInfoRight();
  const int current = selectedPersonality.Value();
  // Past the last personality comes 0, and the left button mirrors this.
  selectedPersonality.Set(current >= lastPersonality ? 0 : current + 1);
}

void PersonalitySelectorUI::OnLeftButtonPressed() {
  MoveAbilitiesLeft();
  MoveInfoLeft();
  const int current = selectedPersonality.Value();
  selectedPersonality.Set(current <= 0 ? lastPersonality : current - 1);
}

}  // namespace game
