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
  FloatVariable& labCost = shared.labCost;
  FloatVariable& buildingCostMult = shared.buildingCostMult;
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
  IntVariable& labCount = shared.labCount;
  FloatVariable& labRefund = shared.labRefund;
  FloatVariable& routeRefund = shared.routeRefund;

  Bill& infoText;
};

// Buys the next step of production for the selected region's laboratory.
class UpgradeLabPanelUI final : public ConfirmPanel {
 public:
  struct View {
    Bill& infoText;
    Object& fromStarbar;
    Object& toStarbar;
  };

  UpgradeLabPanelUI(Object& owner, const View& view) : ConfirmPanel(owner), view(view) {}

  Ref<engine::Button> confirmButton;

 private:
  void Describe() override;
  void Confirm() override;

  RegionVariable& currentRegion = shared.selectedRegion;

  View view;
};

}  // namespace game
