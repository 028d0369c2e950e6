#pragma once

#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Carousel.hpp"

namespace game {

// Steps through the personalities, sliding in each one's description and abilities.
class PersonalitySelectorUI final : public GameComponent {
 public:
  // How far to either side the panels of the other two personalities wait.
  static constexpr float abilitiesReach = 600;
  static constexpr float infoReach = 400;

  // Each carousel starts with the mobster's panel in its centre.
  PersonalitySelectorUI(Object& owner, const Carousel& abilities, const Carousel& info)
      : GameComponent(owner), abilities(abilities), info(info) {}

  float slideDuration = 0.4F;

  void OnRightButtonPressed();
  void OnLeftButtonPressed();

  void MoveAbilitiesRight() { abilities.Turn(Carousel::Side::Right, slideDuration); }
  void MoveInfoRight() { info.Turn(Carousel::Side::Right, slideDuration); }
  void MoveAbilitiesLeft() { abilities.Turn(Carousel::Side::Left, slideDuration); }
  void MoveInfoLeft() { info.Turn(Carousel::Side::Left, slideDuration); }

 private:
  IntVariable& selectedPersonality = shared.selectedPersonality;

  Carousel abilities;
  Carousel info;
};

// Marks the backdrop of the selector.
class PersonalitySelectorBackgroundUI final : public engine::Component {
 public:
  using Component::Component;
};

}  // namespace game
