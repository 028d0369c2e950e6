/*
 * Asks the bundled fonts in turn and stops at the first that cannot draw the character, so one
 * font is enough to refuse it.
 */
#include "game/ui/creation/NameFonts.hpp"

#include <algorithm>
#include <string>

#include "game/ui/theme/Type.hpp"

namespace game {

bool EveryFontDraws(engine::Resources& resources, engine::FontMetrics& fonts, char32_t character) {
  return std::ranges::all_of(type::bundledFonts, [&](std::string_view font) {
    return fonts.Draws(resources.LoadFont(std::string("Fonts/").append(font)), character);
  });
}

}  // namespace game
