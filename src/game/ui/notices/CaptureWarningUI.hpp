#pragma once

#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// Stops the game when capture begins, until the player has read the warning.
class CaptureWarningUI final : public GameComponent {
 public:
  CaptureWarningUI(Object& owner, Object& warningPanel) : GameComponent(owner), warningPanel(warningPanel) {}

  void OnDismissButtonPressed() {
    warningPanel.SetActive(false);
    pauseHold.GiveBack();
  }

 private:
  void OnStart() override { Listen(captureStarted, &CaptureWarningUI::OnCaptureStarted); }

  void OnCaptureStarted() {
    pauseHold.Take();
    warningPanel.SetActive(true);
  }

  VoidEvent& captureStarted = shared.captureStarted;

  Object& warningPanel;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
