#pragma once

#include "engine/ui/Control.hpp"
#include "game/ui/region_panel/PauseButtons.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

// The controls of the region's laboratory.
class RegionLabUI final : public RegionPanelElement {
 public:
  struct View {
    engine::Button& addRouteButton;
    engine::Button& upgradeLabButton;
    PauseButtons production;
  };

  RegionLabUI(Object& owner, const View& view) : RegionPanelElement(owner), view(view) {}

  // These two act at once, without a confirm panel.
  void OnUpgradeLabButtonPressed() { UpgradeShownLab(); }
  void OnRemoveLabButtonPressed() { RemoveShownLab(); }

  void OnPauseLabButtonPressed() { SetProductionPaused(true); }
  void OnResumeLabButtonPressed() { SetProductionPaused(false); }

 private:
  void UpdateUI() override;
  void SetProductionPaused(bool paused);

  View view;
};

}  // namespace game
