/*
 * Creates the layers of the gameplay scene under one root and hides those that start closed. The
 * layers are built by the member initialisers, in the order of declaration, before the
 * constructor's body runs.
 */
#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The layers of a scene in which the game is played.
struct GameplayLayers {
  explicit GameplayLayers(Ui root) : root(root) {
    for (const Ui closed : {route, upgradeBackground, upgrades}) {
      closed->SetActive(false);
    }
  }

  // Must stay the first member, because the initialisers below build on it.
  Ui root;
  Ui rules = root.Group("Rules");  // Never hidden.
  Ui map = root.OnLayer("Map Layer", Layer::Map);
  Ui route = root.OnLayer("Route Layer", Layer::RouteBuilder);
  Ui regionPanel = root.OnLayer("Region Panel Layer", Layer::RegionPanel);
  Ui event = root.OnLayer("Event Layer", Layer::Event);
  Ui hud = root.OnLayer("HUD Layer", Layer::Hud);
  Ui upgradeBackground = root.OnLayer("Upgrade Background Layer", Layer::UpgradeBackground);
  Ui upgrades = root.OnLayer("Upgrade Layer", Layer::Upgrades);
  Ui confirm = root.OnLayer("Confirm Layer", Layer::Confirm);
  Ui notices = root.OnLayer("Notice Layer", Layer::Notice);
};

}  // namespace game
