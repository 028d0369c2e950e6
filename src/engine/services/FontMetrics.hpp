#pragma once

#include <string_view>

#include "engine/services/Resources.hpp"

namespace engine {

// Measures text at a size of 1, so that a layout is the same at every window size.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  virtual float Width(Font font, std::string_view word) = 0;
  virtual float CapHeight(Font font) = 0;

  // Whether the font has a shape for the character, rather than a box in its place.
  virtual bool Draws(Font font, char32_t character) = 0;
};

}  // namespace engine
