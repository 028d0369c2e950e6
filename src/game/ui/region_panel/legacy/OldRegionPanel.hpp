#pragma once

#include "engine/ui/Control.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

// The widgets of a plainer region panel, which no shipped scene places.

namespace game {

// Shows its object's first child while there is a region to show.
class OldRegionPanelUI final : public RegionPanelElement {
 public:
  using RegionPanelElement::RegionPanelElement;

 private:
  void DisableUI() override { Owner().Children().front()->SetActive(false); }
  void UpdateUI() override { Owner().Children().front()->SetActive(true); }
};

// A row of actions that need no confirming. After the first, laboratories go only where the product arrives.
class OldRegionActionsUI final : public RegionPanelElement {
 public:
  struct View {
    engine::Button& addLabButton;
    engine::Button& removeLabButton;
    engine::Button& addRouteButton;
    engine::Button& upgradeLabButton;
  };

  OldRegionActionsUI(Object& owner, const View& view) : RegionPanelElement(owner), view(view) {}

  void OnUpgradeLabButtonPressed() { UpgradeShownLab(); }
  void OnRemoveLabButtonPressed() { RemoveShownLab(); }

 private:
  void UpdateUI() override;

  IntVariable& labCount = shared.labCount;
  IntVariable& maxLabs = shared.maxLabs;

  View view;
};

}  // namespace game
