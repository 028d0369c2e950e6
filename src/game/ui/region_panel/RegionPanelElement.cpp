/*
 * Ties a widget to the selected region and the shared update event.
 */
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

void RegionPanelElement::OnCreate() {
  // An override of OnCreate has to call this one, or its widget hears neither event.
  Listen(currentRegion.changed, &RegionPanelElement::OnSelectedRegionChanged);
  Listen(updateRegionUI, &RegionPanelElement::Redraw);
}

void RegionPanelElement::OnSelectedRegionChanged() {
  // Only a change of selection can reach DisableUI; a plain redraw without a region does nothing.
  ShownRegion() != nullptr ? UpdateUI() : DisableUI();
}

void RegionPanelElement::Redraw() {
  if (ShownRegion() != nullptr) {
    UpdateUI();
  }
}

void RegionPanelElement::UpgradeShownLab() const {
  if (Region* region = ShownRegion()) {
    region->UpgradeLab();
  }
}

void RegionPanelElement::RemoveShownLab() const {
  if (Region* region = ShownRegion()) {
    region->RemoveLaboratory(/*refund=*/true);
  }
}

}  // namespace game
