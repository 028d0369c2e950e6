#pragma once

#include "game/ui/actions/ConfirmPanel.hpp"
#include "game/ui/theme/Bill.hpp"
#include "game/world/Route.hpp"

namespace game {

// Removes a route, for a share of what it is worth.
class DestroyRoutePanelUI final : public ConfirmPanel {
 public:
  DestroyRoutePanelUI(Object& owner, Bill& infoText) : ConfirmPanel(owner), infoText(infoText) {}

  // For the route into the selected region, if there is one.
  void OpenPanel();
  void OpenPanelFor(Route& route);

 private:
  void Describe() override;
  void Confirm() override;

  RegionVariable& currentRegion = shared.selectedRegion;

  Bill& infoText;
  Ref<Route> routeToRemove;
};

}  // namespace game
