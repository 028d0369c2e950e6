#include "game/ui/creation/PersonalitySelectorUI.hpp"

#include <utility>

#include "game/state/Personality.hpp"

namespace game {
namespace {

constexpr int lastPersonality = static_cast<int>(allPersonalities.back());

}  // namespace

void PersonalitySelectorUI::OnRightButtonPressed() {
  MoveAbilitiesRight();
  MoveInfoRight();
  const int current = selectedPersonality.Value();
  selectedPersonality.Set(current >= lastPersonality ? 0 : current + 1);
}

void PersonalitySelectorUI::OnLeftButtonPressed() {
  MoveAbilitiesLeft();
  MoveInfoLeft();
  const int current = selectedPersonality.Value();
  selectedPersonality.Set(current <= 0 ? lastPersonality : current - 1);
}

// The panel behind jumps round to wait ahead, while the other two move along one place.
void PersonalitySelectorUI::Rotate(Object*& behind, Object*& center, Object*& ahead, float aheadX) {
  tweens.Kill(*behind);
  behind->SetLocalPosition({aheadX, behind->LocalPosition().y});
  Slide(*center, -aheadX);
  Slide(*ahead, 0);
  std::swap(behind, center);
  std::swap(center, ahead);
}

void PersonalitySelectorUI::Slide(Object& panel, float x) {
  tweens.Kill(panel);
  tweens.MoveLocalX(panel, x, slideDuration);
}

}  // namespace game
