#pragma once

#include <functional>

#include "game/app/LanguageManager.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Gives a scene its settings, opened by `opener`, and all that they govern: language, music and tap sounds.
// The page offers to save and quit only where there is a way to.
LanguageManager& BuildSettings(Ui root, ButtonUi opener, std::function<void()> saveAndQuit = nullptr);

}  // namespace game
