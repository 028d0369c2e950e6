#pragma once

#include "game/ui/CanvasManager.hpp"
#include "game/ui/event_dialog/EventPanelUI.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// The dialog fills the room between the two bars, which stay in sight to show its predictions.
EventPanelUI& BuildEventDialog(Ui layer, CanvasManager& canvases);

}  // namespace game
