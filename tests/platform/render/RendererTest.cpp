#include <gtest/gtest.h>

#include "platform/Window.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {
namespace {

class RendererTest : public testing::Test {
 protected:
  // A backdrop under more new words than one frame takes on.
  engine::DrawList Page(std::uint8_t alpha) {
    const core::Rect screen{-view.CanvasSize() / 2.0F, view.CanvasSize() / 2.0F};
    const core::Color32 color{255, 255, 255, alpha};
    const engine::Font font = resources.LoadFont("Fonts/Lato-Regular.ttf");
    engine::DrawList list;
    list.commands.push_back(
        {screen, engine::PictureDraw{resources.LoadPicture("Pictures/menu"), {}, screen, color}});
    for (int word = 0; word < 100; ++word) {
      const core::Affine place{.origin = {word * 15 - 750, word * 8 - 400}};
      list.commands.push_back({screen, engine::WordDraw{font, 40, std::to_string(word), place, color}});
    }
    return list;
  }

  engine::Viewport view{{480, 270}};
  engine::Resources resources{ASSET_FOLDER};
  Fonts fonts;
  PngFiles pictures;
  Window window{view.pixels, Window::Mode::Offscreen};
  Renderer renderer{fonts, pictures};
};

TEST_F(RendererTest, WhatIsFadingInJoinsOverSeveralFramesAndNothingIsLost) {
  const engine::DrawList page = Page(200);
  EXPECT_FALSE(renderer.Draw(page, view, Renderer::Loading::Spread));
  while (!renderer.Draw(page, view, Renderer::Loading::Spread)) {
  }
  const engine::Bitmap spread = window.ReadPixels();

  EXPECT_TRUE(Renderer(fonts, pictures).Draw(page, view));
  EXPECT_TRUE(window.ReadPixels().pixels == spread.pixels);
}

TEST_F(RendererTest, WhatIsShownAtFullStrengthIsNeverPutOff) {
  EXPECT_TRUE(renderer.Draw(Page(255), view, Renderer::Loading::Spread));
}

}  // namespace
}  // namespace platform
