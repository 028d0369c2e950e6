/*
 * Matches the laboratory's buttons to its state and passes pause and resume on to it, then raises
 * the shared update event so the other widgets follow.
 */
#include "game/ui/region_panel/RegionLabUI.hpp"

namespace game {

void RegionLabUI::UpdateUI() {
  if (const Laboratory* lab = ShownLab()) {
    view.addRouteButton.SetInteractable(lab->HasRoomForRoute());
    view.upgradeLabButton.SetInteractable(lab->HasRoomToGrow());
    view.production.Show(lab->ProductionPaused());
  }
}

void RegionLabUI::SetProductionPaused(bool paused) {
  if (Laboratory* lab = ShownLab()) {
    lab->SetProductionPaused(paused);
    updateRegionUI.Raise();
  }
}

}  // namespace game
