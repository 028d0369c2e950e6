#pragma once

#include <algorithm>

#include "core/Math.hpp"

namespace engine {

// How the canvas lies on a screen: it is 1080 units high and at least 1920 wide, centred, with y up.
struct Viewport {
  static constexpr float canvasHeight = 1080;
  static constexpr float minCanvasWidth = 1920;

  core::Vec2 pixels{minCanvasWidth, canvasHeight};

  float PixelsPerUnit() const { return std::min(pixels.x / minCanvasWidth, pixels.y / canvasHeight); }
  core::Vec2 CanvasSize() const { return {pixels.x / PixelsPerUnit(), canvasHeight}; }

  // From a share of the screen, measured from its top left corner.
  core::Vec2 ToCanvas(core::Vec2 share) const {
    return core::Vec2{share.x - 0.5F, 0.5F - share.y} * pixels / PixelsPerUnit();
  }

  bool operator==(const Viewport&) const = default;
};

}  // namespace engine
