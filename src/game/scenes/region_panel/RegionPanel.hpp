#pragma once

#include "game/scenes/actions/ConfirmPanels.hpp"
#include "game/ui/CanvasManager.hpp"

namespace game {

// The panel of the selected region. Whatever in it costs or refunds money opens one of `confirm`.
// Returns the part that slides in and out.
Ui BuildRegionPanel(Ui layer, CanvasManager& canvases, const ConfirmPanels& confirm);

}  // namespace game
