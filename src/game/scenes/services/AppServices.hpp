#pragma once

#include "engine/runtime/Host.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Builds the one object that lasts from scene to scene: log forwarding, advertisements and the debug keys.
void BuildAppServices(Ui root, const engine::Host& host);

}  // namespace game
