#pragma once

#include "game/app/LanguageManager.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Just wide enough for the current language between its two arrows; a wider selector shows the others too.
inline constexpr float narrowLanguageSelector = 392;

void BuildLanguageSelector(Ui parent, const Placement& placement, LanguageManager& languages);

}  // namespace game
