#pragma once

#include "game/scenes/GameplayLayers.hpp"
#include "game/ui/CanvasManager.hpp"

namespace game {

// An event hides only the map's marks: the land stays in sight behind it.
CanvasManager& BuildCanvasManager(const GameplayLayers& layers, Ui mapMarks);

}  // namespace game
