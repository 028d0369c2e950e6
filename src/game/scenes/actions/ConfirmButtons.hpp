#pragma once

#include "game/ui/actions/ConfirmPanel.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Puts "Cancel" and "Confirm" at the foot of a confirm panel's dialog, and returns the latter.
ButtonUi AddConfirmButtons(const DialogUi& dialog, ConfirmPanel& panel,
                           const ButtonStyle& style = button_style::main);

}  // namespace game
