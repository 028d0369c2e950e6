#pragma once

#include "game/sound/MusicParametersManager.hpp"
#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// The settings and, behind them, the question whether to save and quit. The game stands still while either
// is shown.
class SettingsPanelUI final : public GameComponent {
 public:
  SettingsPanelUI(Object& owner, Object& settingsPanel, Object& saveAndQuitPanel, VolumeSliders sliders);

  void Open() { Owner().SetActive(true); }
  void ShowSettings() { ShowPage(settingsPanel); }
  void ShowSaveAndQuit() { ShowPage(saveAndQuitPanel); }
  void OnDenyButtonPressed();

 private:
  void OnEnable() override;
  void ShowPage(const Object& page);

  Object& settingsPanel;
  Object& saveAndQuitPanel;
  VolumeSliders sliders;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
