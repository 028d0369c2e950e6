#pragma once

#include "game/ui/theme/Ui.hpp"
#include "game/ui/upgrades/UpgradeTile.hpp"

// Upgrades are drawn as fittings on a run of pipe, with an empty socket for each one that is yet to come.

namespace game {

// A level or upright pipe between two points, measured from the centre of `parent`.
void BuildPipe(Ui parent, core::Vec2 from, core::Vec2 to, Color color = palette::line);
void BuildSocket(Ui parent, core::Vec2 centre);

struct TileUi {
  Ui self;
  engine::Button& button;
  UpgradeTile& tile;
  Ui ownedMarks;
};

TileUi BuildUpgradeTile(Ui parent, core::Vec2 centre, float size);

}  // namespace game
