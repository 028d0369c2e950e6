#pragma once

#include "engine/ui/Control.hpp"
#include "game/ui/actions/ConfirmPanel.hpp"
#include "game/ui/theme/Bill.hpp"

namespace game {

// Buys a laboratory in the selected region. Building the only one sets the game running.
class AddLabPanelUI final : public ConfirmPanel {
 public:
  AddLabPanelUI(Object& owner, Bill& infoText) : ConfirmPanel(owner), infoText(infoText) {}

 private:
  void Describe() override;
  void Confirm() override;

  RegionVariable& currentRegion = shared.selectedRegion;
  IntVariable& labCount = shared.labCount;
  VoidEvent& forcePlay = shared.forcePlay;

  Bill& infoText;
};

// Removes the selected region's laboratory and its routes, for a share of what they are worth.
class DestroyLabPanelUI final : public ConfirmPanel {
 public:
  DestroyLabPanelUI(Object& owner, Bill& infoText) : ConfirmPanel(owner), infoText(infoText) {}

 private:
  void Describe() override;
  void Confirm() override;

  RegionVariable& currentRegion = shared.selectedRegion;

  Bill& infoText;
};

// Buys the next step of production for the selected region's laboratory.
class UpgradeLabPanelUI final : public ConfirmPanel {
 public:
  // The bill draws the production now and after the upgrade in half stars.
  UpgradeLabPanelUI(Object& owner, Bill& infoText) : ConfirmPanel(owner), infoText(infoText) {}

  Ref<engine::Button> confirmButton;

 private:
  void Describe() override;
  void Confirm() override;

  RegionVariable& currentRegion = shared.selectedRegion;

  Bill& infoText;
};

}  // namespace game
