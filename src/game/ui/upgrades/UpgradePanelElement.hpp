#pragma once

#include "game/content/Upgrade.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Something that shows the selected upgrade, and redraws when it changes or when asked to.
class UpgradePanelElement : public GameComponent {
 public:
  using GameComponent::GameComponent;

  virtual void UpdateUI() = 0;

 protected:
  void OnCreate() override {
    Listen(currentUpgrade.changed, &UpgradePanelElement::UpdateUI);
    Listen(updateUpgradeUI, &UpgradePanelElement::UpdateUI);
  }

  UpgradeVariable& currentUpgrade = shared.selectedUpgrade;
  VoidEvent& updateUpgradeUI = shared.updateUpgradeUI;
};

}  // namespace game
