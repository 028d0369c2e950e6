/*
 * Shows the settings panel with its stored volumes and its first page, holding the pause from its
 * enabling until it is denied.
 */
#include "game/ui/settings/SettingsPanelUI.hpp"

namespace game {

SettingsPanelUI::SettingsPanelUI(Object& owner, Object& settingsPanel, Object& saveAndQuitPanel,
                                 VolumeSliders sliders)
    : GameComponent(owner),
      settingsPanel(settingsPanel),
      saveAndQuitPanel(saveAndQuitPanel),
      sliders(sliders) {}

void SettingsPanelUI::OnDenyButtonPressed() {
  pauseHold.GiveBack();
  Owner().SetActive(false);
}

void SettingsPanelUI::OnEnable() {
  sliders.ShowStored(Service<engine::Settings>());
  pauseHold.Take();
  ShowSettings();
}

// Pages are told apart by address, so showing one of the two hides the other.
void SettingsPanelUI::ShowPage(const Object& page) {
  for (Object* each : {&settingsPanel, &saveAndQuitPanel}) {
    each->SetActive(each == &page);
  }
}

}  // namespace game
