#pragma once

#include "game/scenes/GameplayLayers.hpp"
#include "game/ui/CanvasManager.hpp"

namespace game {

// The screen on which upgrades are bought and traits are read. The TraitManager must be built first.
void BuildUpgradeScreen(const GameplayLayers& layers, CanvasManager& canvases);

}  // namespace game
