#pragma once

#include "game/events/EventManager.hpp"
#include "game/scenes/GameplayLayers.hpp"
#include "game/ui/CanvasManager.hpp"

namespace game {

// The chairman's portrait and abilities, over the left end of the bottom bar, and the panel that confirms
// them. Returns the corner of the screen that they take up.
Object& BuildPatronPanel(const GameplayLayers& layers, CanvasManager& canvases, EventManager& events);

}  // namespace game
