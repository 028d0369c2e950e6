/*
 * Draws pages of pictures, words and shapes into an offscreen window and compares the pixels read
 * back. Draw's result tells whether the frame held everything or whether Loading::Spread put some
 * of it off. Page and Panels build the lists to draw, and three of the tests draw one list again
 * and expect the same pixels.
 */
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
      // Lays the words along a diagonal through the centre: word 0 starts at (-750, -400) and word
      // 99 at (735, 392).
      const core::Affine place{.origin = {word * 15 - 750, word * 8 - 400}};
      list.commands.push_back({screen, engine::WordDraw{font, 40, std::to_string(word), place, color}});
    }
    return list;
  }

  // Large shapes, one solid and one see-through, behind words.
  engine::DrawList Panels() {
    const core::Rect screen{-view.CanvasSize() / 2.0F, view.CanvasSize() / 2.0F};
    engine::DrawList list = Page(255);
    // Page puts the backdrop first; without it 100 words are left, a count the inset below depends
    // on.
    list.commands.erase(list.commands.begin());
    for (const core::Color32 color : {core::Color32{40, 60, 80, 255}, core::Color32{200, 30, 30, 128}}) {
      const std::size_t first = list.triangles.indices.size();
      // The number of commands picks the size: at 100 the solid shape gets no inset, and at 101
      // the see-through one is inset by 100.
      list.triangles.AddRect(screen.Inset(100 * (list.commands.size() % 2)), {}, color);
      // A rectangle takes six indices, so first is 0 and then 6, and the commands go in at places
      // 0 and 1: behind the words, the solid one ahead of the see-through one.
      list.commands.insert(list.commands.begin() + static_cast<std::ptrdiff_t>(first / 6),
                           {screen, engine::TrianglesDraw{.firstIndex = first, .indexCount = 6}});
    }
    return list;
  }

  engine::Viewport view{{480, 270}};
  engine::Resources resources{ASSET_FOLDER};
  Fonts fonts;
  PngFiles pictures;
  // Declared after view, whose size it takes, and before renderer, which is therefore destroyed
  // while the window still exists.
  Window window{view.pixels, Window::Mode::Offscreen};
  Renderer renderer{fonts, pictures};
};

TEST_F(RendererTest, WhatIsFadingInJoinsOverSeveralFramesAndNothingIsLost) {
  const engine::DrawList page = Page(200);
  EXPECT_FALSE(renderer.Draw(page, view, Renderer::Loading::Spread));
  while (!renderer.Draw(page, view, Renderer::Loading::Spread)) {
  }
  const engine::Bitmap spread = window.ReadPixels();

  // A new renderer, drawing without Spread, must finish the page in one frame; that is the picture
  // the spread one has to match.
  EXPECT_TRUE(Renderer(fonts, pictures).Draw(page, view));
  EXPECT_TRUE(window.ReadPixels().pixels == spread.pixels);
}

TEST_F(RendererTest, TheFirstFrameLooksLikeThoseAfterIt) {
  const engine::DrawList panels = Panels();
  EXPECT_TRUE(renderer.Draw(panels, view));
  const engine::Bitmap first = window.ReadPixels();
  EXPECT_TRUE(renderer.Draw(panels, view));
  EXPECT_TRUE(window.ReadPixels().pixels == first.pixels);
}

// Words this large overflow the first strip of the atlas before anything is drawn.
TEST_F(RendererTest, AFrameThatFillsTheAtlasIsDrawnWhole) {
  engine::DrawList page = Page(255);
  for (engine::DrawCommand& command : page.commands) {
    if (auto* word = std::get_if<engine::WordDraw>(&command.what)) {
      word->size = 400;
    }
  }
  EXPECT_TRUE(renderer.Draw(page, view));
  const engine::Bitmap overflowing = window.ReadPixels();
  EXPECT_TRUE(renderer.Draw(page, view));
  EXPECT_TRUE(window.ReadPixels().pixels == overflowing.pixels);
}

TEST_F(RendererTest, WhatIsShownAtFullStrengthIsNeverPutOff) {
  // Alpha 255 is what sets this page apart from the fading one at 200: even with Spread its first
  // frame must be complete.
  EXPECT_TRUE(renderer.Draw(Page(255), view, Renderer::Loading::Spread));
}

}  // namespace
}  // namespace platform
