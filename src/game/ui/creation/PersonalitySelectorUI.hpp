#pragma once

#include "engine/motion/Tweens.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Steps through the personalities, sliding in each one's description and abilities.
class PersonalitySelectorUI final : public GameComponent {
 public:
  // How far to either side the panels of the other two personalities wait.
  static constexpr float abilitiesReach = 600;
  static constexpr float infoReach = 400;

  // The panels of the previous, the current and the next personality.
  struct Slots {
    Object* left = nullptr;
    Object* center = nullptr;
    Object* right = nullptr;
  };

  PersonalitySelectorUI(Object& owner, const Slots& abilities, const Slots& info)
      : GameComponent(owner), abilities(abilities), info(info) {}

  float slideDuration = 0.4F;

  void OnRightButtonPressed();
  void OnLeftButtonPressed();

  void MoveAbilitiesRight() { Rotate(abilities.left, abilities.center, abilities.right, abilitiesReach); }
  void MoveInfoRight() { Rotate(info.left, info.center, info.right, infoReach); }
  void MoveAbilitiesLeft() { Rotate(abilities.right, abilities.center, abilities.left, -abilitiesReach); }
  void MoveInfoLeft() { Rotate(info.right, info.center, info.left, -infoReach); }

 private:
  void Rotate(Object*& behind, Object*& center, Object*& ahead, float aheadX);
  void Slide(Object& panel, float x);

  IntVariable& selectedPersonality = shared.selectedPersonality;
  engine::Tweens& tweens = Service<engine::Tweens>();

  Slots abilities;
  Slots info;
};

// Marks the backdrop of the selector.
class PersonalitySelectorBackgroundUI final : public engine::Component {
 public:
  using Component::Component;
};

}  // namespace game
