#pragma once

#include <string>
#include <vector>

#include "core/Math.hpp"
#include "engine/services/FontMetrics.hpp"

namespace engine {

struct TextStyle {
  Font font;
  float size = 32;
  float minSize = 32;         // A text that does not fit shrinks as far as this.
  core::Vec2 align{0, 0.5F};  // From (0, 0) at the bottom left of the box to (1, 1) at the top right.
  bool wraps = false;
  float leading = 1.3F;
};

// A text set in a box, word by word.
struct TextLayout {
  struct Word {
    std::string text;
    core::Vec2 baseline;  // From the box's bottom left corner.
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, core::Vec2 box, FontMetrics& metrics);

  std::vector<Word> words;
  float size = 0;
  core::Vec2 extent;
  bool overflows = false;
};

}  // namespace engine
