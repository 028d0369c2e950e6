/*
 * Offers each laboratory and route action only while the shown region and its laboratory allow it.
 */
#include "game/ui/region_panel/legacy/OldRegionPanel.hpp"

namespace game {

void OldRegionActionsUI::UpdateUI() {
  const Laboratory* lab = ShownLab();
  const bool hasLab = lab != nullptr;
  // With no laboratory yet, any region will do; after that, presence without a laboratory is
  // needed.
  const bool goodSite = labCount.Value() <= 0 || (ShownRegion()->presence && !hasLab);
  view.addLabButton.SetInteractable(labCount.Value() < maxLabs.Value() && goodSite);
  view.removeLabButton.SetInteractable(hasLab);
  view.addRouteButton.SetInteractable(hasLab && lab->HasRoomForRoute());
  view.upgradeLabButton.SetInteractable(hasLab && lab->HasRoomToGrow());
}

}  // namespace game
