#pragma once

#include "game/scenes/GameplayLayers.hpp"
#include "game/ui/CanvasManager.hpp"

namespace game {

// The builder of each screen that it calls up fills in its part of `screens`.
CanvasManager& BuildCanvasManager(const GameplayLayers& layers);

}  // namespace game
