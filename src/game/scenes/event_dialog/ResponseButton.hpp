#pragma once

#include "game/ui/event_dialog/EventOptionUI.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Makes an empty button into one of the event dialog's responses.
EventOptionUI& BuildResponseButton(const ButtonUi& button);

}  // namespace game
