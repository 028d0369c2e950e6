#pragma once

#include "game/scenes/actions/ConfirmPanels.hpp"

namespace game {

// The sections of the ledger that the panel shows and hides.
struct RegionLedger {
  Ui buildOffer;
  Ui laboratory;
  Ui incomingRoute;
};

// The lower half of the region panel: what can be done in the region, its routes, and a word of advice.
RegionLedger BuildRegionLedger(Ui area, engine::Text& routeCounter, const ConfirmPanels& confirm);

}  // namespace game
