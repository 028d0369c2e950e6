#pragma once

#include <algorithm>

#include "core/Math.hpp"

namespace engine {

// How the canvas lies on a screen: it is at least 1920 units wide and 1080 high, centred, with y up. A screen
// wider than 16:9 extends its width and a taller one its height, so that it always fills the screen whole.
struct Viewport {
  static constexpr float minCanvasHeight = 1080;
  static constexpr float minCanvasWidth = 1920;

  core::Vec2 pixels{minCanvasWidth, minCanvasHeight};

  float PixelsPerUnit() const { return std::min(pixels.x / minCanvasWidth, pixels.y / minCanvasHeight); }
  core::Vec2 CanvasSize() const { return pixels / PixelsPerUnit(); }

  // From a share of the screen, measured from its top left corner.
  core::Vec2 ToCanvas(core::Vec2 share) const {
    return core::Vec2{share.x - 0.5F, 0.5F - share.y} * pixels / PixelsPerUnit();
  }

  bool operator==(const Viewport&) const = default;
};

}  // namespace engine
