#pragma once

#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// A dialog that says what an action comes to, and holds the pause until the player confirms or denies it.
// Its object is the dialog: showing that opens it.
class ConfirmPanel : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void OnConfirmButtonPressed() { CloseWith(&ConfirmPanel::Confirm); }
  void OnDenyButtonPressed() { CloseWith(&ConfirmPanel::Deny); }

 protected:
  void Show() { Owner().SetActive(true); }

  void OnEnable() override {
    Describe();
    pauseHold.Take();
  }

  // Writes the panel's texts from the values of the moment.
  virtual void Describe() = 0;
  virtual void Confirm() = 0;
  virtual void Deny() {}

 private:
  // The hold outlasts the answer, so the game never runs between this dialog and one that the answer opens.
  void CloseWith(void (ConfirmPanel::*answer)()) {
    Owner().SetActive(false);
    (this->*answer)();
    pauseHold.GiveBack();
  }

  PauseHold pauseHold{*this, shared};
};

}  // namespace game
