/*
 * Plays a news ticker through stretches of simulated time and judges it by where its two labels
 * stand in the world. The scene puts both labels under one masked window and hands them to the
 * ticker, so the window's children are the copies that the tests measure. Shared's paused flag
 * starts and stops the ticker.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/notices/NewsPanelUI.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

// A ticker that knows only the first headline.
struct TickerScene : tests::TestScene {
  // Both labels start at the same place at the left edge; from there the ticker alone moves them.
  explicit TickerScene(float width)
      : TestScene([width](Ui root) {
          const Ui window = root.Group("News", place::Center(0, 0, width, 56));
          window.Add<engine::Mask>();
          auto& first = window.Label(place::LeftEdge(0, 0), type::strong);
          auto& ticker = window.Add<NewsPanelUI>(first, window.Label(place::LeftEdge(0, 0), type::strong));
          ticker.newsJson = R"({"items": ["One"]})";
          ticker.loopDuration = 3;
        }) {
    Shared().paused.Set(false);
  }

  // Whether the rectangle of either copy passes `test`.
  bool AnyCopy(const std::function<bool(const core::Rect&)>& test) {
    // The rectangles are read anew on each call, so a WaitUntil around this follows the copies as
    // they move.
    return std::ranges::any_of(window.Children(), [&](const auto& copy) { return test(copy->WorldRect()); });
  }

  // Found after the base class has built the scene, which is what makes the lookup possible here.
  Object& window = *Top().Find("News");
};

TEST(NewsPanelTest, KeepsStoppingAndChangingHeadlinesWhateverTheStepAndTheWidth) {
  for (const float width : {300.0F, 800.0F, 3000.0F}) {
    for (const float speed : {400.0F, 7000.0F}) {
      // At 7000 units a second a step of 1/60 s covers about 117 units, so a ticker that merely
      // tested whether it had passed its stop would miss the 0.01 allowed below.
      SCOPED_TRACE(testing::Message() << width << " wide at " << speed);
      TickerScene scene(width);
      scene.Find<NewsPanelUI>().scrollSpeed = speed;
      const core::Rect window = scene.window.WorldRect();
      // The stop is 10 units inside the window's right edge: where the window ends at x = 150, the
      // copy's right edge rests at 140.
      const auto stopped = [&](const core::Rect& copy) {
        return std::abs(copy.max.x - (window.max.x - 10)) < 0.01F;
      };
      const auto risen = [&](const core::Rect& copy) { return glm::distance(copy.min, window.min) < 0.01F; };
      for (int headline = 0; headline < 3; ++headline) {
        ASSERT_TRUE(scene.WaitUntil([&] { return scene.AnyCopy(stopped); }, 20));
        ASSERT_TRUE(scene.WaitUntil([&] { return scene.AnyCopy(risen); }, 20));
        scene.Wait(1.5F);
      }
    }
  }
}

// Whenever the pause comes, from the very start to the middle of a change of headline, the ticker comes to
// rest with a headline in view and none halfway up.
TEST(NewsPanelTest, StandsStillWhilePausedOnlyWithAHeadlineInView) {
  for (float pausedAfter = 0; pausedAfter < 9; pausedAfter += 0.25F) {
    SCOPED_TRACE(testing::Message() << "paused after " << pausedAfter << " s");
    TickerScene scene(300);
    scene.Find<NewsPanelUI>().scrollSpeed = 400;
    scene.Wait(pausedAfter);
    scene.Shared().paused.Set(true);
    scene.Wait(4);
    const core::Rect window = scene.window.WorldRect();
    // A copy narrower than half the window must show whole, a wider one at least that half. In the
    // window 300 wide, a headline of 80 needs all 80 in view and one of 400 needs 150. A copy
    // outside the window gets a negative overlap and fails.
    const auto inView = [&](const core::Rect& copy) {
      const float shown = std::min(copy.max.x, window.max.x) - std::max(copy.min.x, window.min.x);
      return std::abs(copy.min.y - window.min.y) < 0.01F &&
             shown >= std::min(copy.Width(), window.Width() / 2);
    };
    EXPECT_TRUE(scene.AnyCopy(inView));
    std::vector<core::Rect> before;
    for (const auto& copy : scene.window.Children()) {
      before.push_back(copy->WorldRect());
    }
    scene.Wait(1);
    for (std::size_t index = 0; index < before.size(); ++index) {
      // Compared without tolerance, so even a slow drift during the second counts as movement.
      EXPECT_EQ(scene.window.Children()[index]->WorldRect(), before[index]);
    }
  }
}

// The whole list of visible texts is compared, so the hint has to replace the headline, not join
// it, and has to go again once the pause ends.
TEST(NewsPanelTest, ShowsTheHintFromLeavingTheAppUntilTheGameRunsAgain) {
  TickerScene scene(800);
  scene.Shared().paused.Set(true);
  scene.Suspend();
  scene.Wait(1);
  EXPECT_EQ(scene.VisibleTexts(), std::vector{scene.Runtime().terms.Translate("TOP_UNPAUSE_HINT")});

  scene.Shared().paused.Set(false);
  scene.Wait(1);
  EXPECT_EQ(scene.VisibleTexts(), std::vector{scene.Runtime().terms.Translate("NEWS_000")});
}

}  // namespace
}  // namespace game
