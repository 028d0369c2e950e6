#pragma once

#include <vector>

#include "engine/ui/Text.hpp"
#include "game/ui/region_panel/PauseButtons.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

// One row of the route tab.
struct RouteDisplay {
  Object& panel;
  engine::Text& routeText;
  PauseButtons delivery;
  Object& rerouteButton;

  void Show() const { panel.SetActive(true); }
  void Hide() const { panel.SetActive(false); }
  void EnableRerouting() const { rerouteButton.SetActive(true); }
  void UpdateDisplay(const Route& route, const engine::Terms& terms) const;
};

// Lists the routes of the region's laboratory, the oldest first. An index with no route does nothing.
class RouteTabUI final : public RegionPanelElement {
 public:
  RouteTabUI(Object& owner, engine::Text& counterText)
      : RegionPanelElement(owner), counterText(counterText) {}

  std::vector<RouteDisplay> routeDisplays;

  Route* RouteAt(int index) const;

  void PauseRoute(int index) { SetPaused(index, true); }
  void ResumeRoute(int index) { SetPaused(index, false); }
  void RemoveRoute(int index);  // At once, without a confirm panel.
  void Reroute(int index);      // Only chooses the route.
  void EnableRerouting() const;

 private:
  void OnCreate() override;
  void DisableRerouting() const;
  void UpdateUI() override;
  void SetPaused(int index, bool paused);

  RouteVariable& reroutingRoute = shared.reroutingRoute;
  IntVariable& maxRoutesPerLab = shared.maxRoutesPerLab;
  BoolVariable& reroutingEnabled = shared.enableRerouting;

  engine::Text& counterText;
};

}  // namespace game
