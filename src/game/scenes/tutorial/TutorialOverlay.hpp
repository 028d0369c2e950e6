#pragma once

#include "engine/overlay/OverlayManager.hpp"
#include "game/save/SaveLoadManager.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// The dimming, the pointer and the card with the stage's text, from which the tutorial can always be left.
void BuildTutorialOverlay(Ui layer, engine::OverlayManager& stages, SaveLoadManager& saving);

// The last page, hidden until it is made active.
Object& BuildTutorialFarewell(Ui layer, SaveLoadManager& saving);

}  // namespace game
