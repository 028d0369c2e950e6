#pragma once

#include <vector>

#include "engine/ui/Control.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Disables its buttons on one event and enables them on another. It keeps no count: the last event decides.
class TimeControlUI final : public engine::Component {
 public:
  TimeControlUI(Object& owner, VoidEvent& disableControlsEvent, VoidEvent& enableControlsEvent)
      : Component(owner),
        disableControlsEvent(disableControlsEvent),
        enableControlsEvent(enableControlsEvent) {}

  std::vector<engine::Button*> controlButtons;

 private:
  void OnCreate() override {
    Listen(disableControlsEvent, &TimeControlUI::DisableControls);
    Listen(enableControlsEvent, &TimeControlUI::EnableControls);
  }

  void DisableControls() { SetInteractable(false); }
  void EnableControls() { SetInteractable(true); }

  void SetInteractable(bool interactable) {
    for (engine::Button* button : controlButtons) {
      button->SetInteractable(interactable);
    }
  }

  VoidEvent& disableControlsEvent;
  VoidEvent& enableControlsEvent;
};

}  // namespace game
