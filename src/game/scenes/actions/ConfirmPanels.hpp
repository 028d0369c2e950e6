#pragma once

#include "game/ui/actions/DestroyRoutePanelUI.hpp"
#include "game/ui/actions/PathPanels.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// The confirm panels that the region panel's controls open. Those of the laboratory open by being shown.
struct ConfirmPanels {
  Object& addLab;
  Object& upgradeLab;
  Object& destroyLab;
  DestroyRoutePanelUI& destroyRoute;
};

ConfirmPanels BuildConfirmPanels(Ui layer);

// The panels for a new route and for a reroute; the first opens the second when it is called for.
AddRoutePanelUI& BuildPathPanels(Ui layer, RouteBuilderUI& builder);

}  // namespace game
