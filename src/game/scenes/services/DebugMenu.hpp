#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The debug features, with the menu that lists their keys and the frame-rate monitor.
void BuildDebugMenu(Ui services);

}  // namespace game
