#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

void RegionPanelElement::OnCreate() {
  Listen(currentRegion.changed, &RegionPanelElement::OnSelectedRegionChanged);
  Listen(updateRegionUI, &RegionPanelElement::Redraw);
}

void RegionPanelElement::OnSelectedRegionChanged() {
  ShownRegion() != nullptr ? UpdateUI() : DisableUI();
}

void RegionPanelElement::Redraw() {
  if (ShownRegion() != nullptr) {
    UpdateUI();
  }
}

}  // namespace game
