#pragma once

#include <vector>

#include "engine/ui/Control.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

// Buttons that step between a laboratory and the regions it supplies, with the shown one marked.
class RegionNavigationUI final : public RegionPanelElement {
 public:
  RegionNavigationUI(Object& owner, engine::Button& selectLabButton)
      : RegionPanelElement(owner), selectLabButton(selectLabButton) {}

  std::vector<engine::Button*> selectRouteButtons;

  void SelectLabRegion();
  void SelectRouteRegion(int routeIndex);

 private:
  void UpdateUI() override;

  // Null where the shown region's group has none.
  Region* LabRegion() const;
  Region* RouteRegion(int routeIndex) const;

  void ShowButton(engine::Button& button, const Region* target);
  void SetSelectedColor(engine::Button& button);

  engine::Button& selectLabButton;
  engine::Button* marked = nullptr;
};

}  // namespace game
