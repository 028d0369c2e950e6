#pragma once

#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// Stops the game when capture begins, until the player has read the warning, which says how long the hunt
// lasts.
class CaptureWarningUI final : public GameComponent {
 public:
  CaptureWarningUI(Object& owner, Object& warningPanel, engine::Text& warningText)
      : GameComponent(owner), warningPanel(warningPanel), warningText(warningText) {}

  void OnDismissButtonPressed() {
    warningPanel.SetActive(false);
    pauseHold.GiveBack();
  }

 private:
  void OnStart() override {
    Listen(captureStarted, &CaptureWarningUI::OnCaptureStarted);
    Listen(terms.languageChanged, &CaptureWarningUI::Localize);
  }

  void OnCaptureStarted() {
    Localize();
    pauseHold.Take();
    warningPanel.SetActive(true);
  }

  void Localize();

  VoidEvent& captureStarted = shared.captureStarted;

  Object& warningPanel;
  engine::Text& warningText;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
