#pragma once

#include <array>

#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Carousel.hpp"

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

  void MoveTextRight() { carousel.Turn(Carousel::Side::Right, slideDuration); }
  void MoveTextLeft() { carousel.Turn(Carousel::Side::Left, slideDuration); }
  void MoveTextRightInstant() { carousel.TurnAtOnce(Carousel::Side::Right); }
  void MoveTextLeftInstant() { carousel.TurnAtOnce(Carousel::Side::Left); }
  void SwapRefsRight() { carousel.SwapRefs(Carousel::Side::Right); }
  void SwapRefsLeft() { carousel.SwapRefs(Carousel::Side::Left); }

 private:
  void OnStart() override;
  void TurnToStoredLanguage();

  std::array<const Object*, 3> labels;  // In the order of the languages.
  Carousel carousel;
};

}  // namespace game
