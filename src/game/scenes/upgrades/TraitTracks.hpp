#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The three tracks on `board`, and on `page` the description of the trait selected among them.
void BuildTraitTracks(Ui board, Ui page);

}  // namespace game
