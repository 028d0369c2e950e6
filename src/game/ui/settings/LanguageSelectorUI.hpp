#pragma once

#include <array>

#include "engine/motion/Tweens.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// A carousel of the three languages' names, with the current one in the centre. It only moves the labels;
// the LanguageManager changes the language.
class LanguageSelectorUI final : public GameComponent {
 public:
  static constexpr float slotDistance = 400;

  // The labels start one slot apart, in this order from the left.
  LanguageSelectorUI(Object& owner, Object& catalan, Object& english, Object& spanish);

  float slideDuration = 0.4F;

  void OnRightButtonPressed() { MoveTextRight(); }
  void OnLeftButtonPressed() { MoveTextLeft(); }

  void MoveTextRight();
  void MoveTextLeft();
  void MoveTextRightInstant();
  void MoveTextLeftInstant();
  void SwapRefsRight();
  void SwapRefsLeft();

 private:
  void OnStart() override;
  void TurnToStoredLanguage();
  void SlideTo(Object& label, Vec2 slot);
  void JumpTo(Object& label, Vec2 slot);
  void JumpToSlots();

  engine::Tweens& tweens = Service<engine::Tweens>();
  std::array<const Object*, 3> labels;  // In the order of the languages.
  Object* leftObj;
  Object* centerObj;
  Object* rightObj;
  Vec2 leftSlot = leftObj->placement.position;
  Vec2 centerSlot = centerObj->placement.position;
  Vec2 rightSlot = rightObj->placement.position;
};

}  // namespace game
