#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The consent form, the house card and the components that decide when they are shown.
void BuildAdverts(Ui services);

}  // namespace game
