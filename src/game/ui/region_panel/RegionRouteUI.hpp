#pragma once

#include "engine/ui/Control.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/region_panel/PauseButtons.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

// The controls of the route that delivers into the region.
class RegionRouteUI final : public RegionPanelElement {
 public:
  struct View {
    engine::Text& originText;
    engine::Button& rerouteRouteButton;
    PauseButtons delivery;
  };

  RegionRouteUI(Object& owner, const View& view) : RegionPanelElement(owner), view(view) {}

  void OnRerouteButtonPressed();
  void OnRemoveRouteButtonPressed() const;  // At once, without a confirm panel.
  void OnPauseRouteButtonPressed() { SetPaused(true); }
  void OnResumeRouteButtonPressed() { SetPaused(false); }

 private:
  void OnEnable() override { Redraw(); }
  void UpdateUI() override;
  void SetPaused(bool paused);
  Route* IncomingRoute() const;  // Null when there is none.

  BoolVariable& reroutingEnabled = shared.enableRerouting;
  RouteVariable& reroutingRoute = shared.reroutingRoute;
  VoidEvent& openRouteCanvas = shared.openRouteCanvas;

  View view;
};

}  // namespace game
