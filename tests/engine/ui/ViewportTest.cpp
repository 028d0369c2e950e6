#include <gtest/gtest.h>

#include "engine/ui/Viewport.hpp"

namespace engine {
namespace {

// The canvas fills every screen, with no bars: it grows along whichever side is longer than at 16:9, and is
// never less than 1920 by 1080 units, so that whatever is laid out for 16:9 still fits.
TEST(Viewport, FillsEveryShapeOfScreenWithACanvasOfAtLeastSixteenByNine) {
  const struct {
    core::Vec2 pixels;
    core::Vec2 canvas;
    float pixelsPerUnit;
  } cases[] = {
      {{1920, 1080}, {1920, 1080}, 1},        // 16:9
      {{1280, 720}, {1920, 1080}, 2 / 3.0F},  // 16:9, smaller
      {{2400, 1080}, {2400, 1080}, 1},        // 20:9
      {{1920, 1200}, {1920, 1200}, 1},        // 16:10
      {{1440, 1080}, {1920, 1440}, 0.75F},    // 4:3
      {{2048, 1536}, {1920, 1440}, 16 / 15.0F},
  };
  for (const auto& [pixels, canvas, pixelsPerUnit] : cases) {
    const Viewport view{pixels};
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), pixelsPerUnit) << pixels.x << "x" << pixels.y;
    EXPECT_NEAR(view.CanvasSize().x, canvas.x, 1e-3F) << pixels.x << "x" << pixels.y;
    EXPECT_NEAR(view.CanvasSize().y, canvas.y, 1e-3F) << pixels.x << "x" << pixels.y;
    // The screen's corners are the canvas's, with the origin in the middle and y up.
    const core::Vec2 topLeft = view.ToCanvas({0, 0});
    const core::Vec2 bottomRight = view.ToCanvas({1, 1});
    EXPECT_NEAR(topLeft.x, -canvas.x / 2, 1e-3F);
    EXPECT_NEAR(topLeft.y, canvas.y / 2, 1e-3F);
    EXPECT_NEAR(bottomRight.x, canvas.x / 2, 1e-3F);
    EXPECT_NEAR(bottomRight.y, -canvas.y / 2, 1e-3F);
  }
}

}  // namespace
}  // namespace engine
