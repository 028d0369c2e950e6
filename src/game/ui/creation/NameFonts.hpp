#pragma once

#include "engine/services/FontMetrics.hpp"

namespace game {

// Whether every font that the game bundles draws the character, so that a name shows whole wherever it is
// written. Names typed and names loaded keep only such characters.
bool EveryFontDraws(engine::Resources& resources, engine::FontMetrics& fonts, char32_t character);

}  // namespace game
