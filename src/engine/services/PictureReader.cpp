/*
 * Samples a bitmap at a fractional position by blending neighbouring pixels.
 */
#include "engine/services/PictureReader.hpp"

#include <algorithm>

namespace engine {

core::Color Bitmap::Sample(core::Vec2 uv) const {
  // Half a pixel comes off because pixel centres lie at .5: with width 4, u = 0.5 gives 1.5, an
  // even blend of columns 1 and 2.
  const core::Vec2 point =
      core::Vec2{core::Clamp01(uv.x), 1 - core::Clamp01(uv.y)} * core::Vec2(width, height) - 0.5F;
  const int left = core::FloorToInt(point.x);
  const int top = core::FloorToInt(point.y);
  const core::Vec2 share = point - core::Vec2(left, top);

  // At u = 0 the left column is -1, so clamping repeats the edge pixel.
  const auto pixel = [this](int x, int y) {
    return core::Color::FromBytes(At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
  };
  const auto row = [&](int y) { return core::Lerp(pixel(left, y), pixel(left + 1, y), share.x); };
  return core::Lerp(row(top), row(top + 1), share.y);
}

}  // namespace engine
