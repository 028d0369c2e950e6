#pragma once

#include <string>

#include "engine/ui/Image.hpp"
#include "game/ui/theme/Palette.hpp"

namespace tests {

// A row of half stars as text: "*" filled, "o" hollow, "#" black and "+" in another colour.
inline std::string StarText(const engine::Object& row) {
  std::string text;
  for (const engine::Image* half : row.GetAllBelow<engine::Image>()) {
    if (!half->IsEnabled()) {
      continue;
    }
    const core::Color color = half->color.WithAlpha(1);
    if (color != game::palette::cream) {
      text += color == game::palette::ink ? '#' : '+';
    } else {
      text += half->picture.Name().ends_with("unfilled") ? 'o' : '*';
    }
  }
  return text;
}

}  // namespace tests
