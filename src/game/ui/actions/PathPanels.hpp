#pragma once

#include "game/ui/actions/ConfirmPanel.hpp"
#include "game/ui/actions/RouteBuilderUI.hpp"
#include "game/ui/theme/Bill.hpp"

namespace game {

// Prices the path drawn in the route builder, beside the region panel of its destination. The builder is
// locked meanwhile; the pause is the route layer's to hold.
class PathPanel : public ConfirmPanel {
 public:
  PathPanel(Object& owner, Bill& infoText, RouteBuilderUI& routeBuilderUI)
      : ConfirmPanel(owner), infoText(infoText), routeBuilderUI(routeBuilderUI) {}

  // Does nothing until the path leads to another region.
  virtual void OpenPanel();

 protected:
  Region& Destination() const { return *routeNodes.back()->GetRegion(); }

  RegionVariable& currentRegion = shared.selectedRegion;
  RouteVariable& reroutingRoute = shared.reroutingRoute;
  BoolEvent& openRegionCanvas = shared.openRegionCanvas;

  Bill& infoText;
  NodePath routeNodes;

 private:
  void OnEnable() override;
  void OnDisable() override { routeBuilderUI.SetLocked(false); }
  void Deny() override { closeRegionInfoPanel.Raise(); }

  VoidEvent& openRegionInfoPanel = shared.openRegionInfoPanel;
  VoidEvent& closeRegionInfoPanel = shared.closeRegionInfoPanel;

  RouteBuilderUI& routeBuilderUI;
};

// Moves the route being rerouted onto the drawn path, for the difference in hops.
class RerouteRoutePanelUI final : public PathPanel {
 public:
  using PathPanel::PathPanel;

  float ReroutingCost() const;

 private:
  void Describe() override;
  void Confirm() override;
};

// Buys a route along the drawn path, or hands over to the reroute panel when the path replaces one.
class AddRoutePanelUI final : public PathPanel {
 public:
  AddRoutePanelUI(Object& owner, Bill& infoText, RouteBuilderUI& routeBuilderUI,
                  RerouteRoutePanelUI& rerouteUI)
      : PathPanel(owner, infoText, routeBuilderUI), rerouteUI(rerouteUI) {}

  void OpenPanel() override;

 private:
  void Describe() override;
  void Confirm() override;

  RerouteRoutePanelUI& rerouteUI;
};

}  // namespace game
