#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// The menu in which a new game's chairman is made. It destroys its object when he is, or at once in a game
// that already has one.
class PersonalityPanelUI final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  VoidEvent onMenuClosed;

  void OnPersonalitySelected();

 private:
  void OnStart() override;
  void Close();

  IntVariable& selectedPersonality = shared.selectedPersonality;
  VoidEvent& disableTimeControlsEvent = shared.disableTimeControls;
  VoidEvent& enableTimeControlsEvent = shared.enableTimeControls;
};

}  // namespace game
