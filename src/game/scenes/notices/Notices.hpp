#pragma once

#include "game/scenes/GameplayLayers.hpp"

namespace game {

// The toasts, the yearly notoriety report and the capture warning.
void BuildNotices(const GameplayLayers& layers);

}  // namespace game
