/*
 * Checks the geometry and the files behind an overlay that darkens the screen, leaves holes in it
 * and sets a card beside them. The layout tests pass plain rectangles to free functions and probe
 * the result point by point or by intersection. Those for lit shapes and for moving a panel aside
 * build a small scene tree, because they need objects with a placement. The last test feeds
 * damaged tutorial texts to the loader and reads the errors it logs.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/overlay/Aside.hpp"
#include "engine/overlay/OverlayLayout.hpp"
#include "engine/overlay/ShapedLight.hpp"
#include "engine/overlay/Tutorial.hpp"
#include "engine/scene/SceneTree.hpp"
#include "support/LogRecorder.hpp"

namespace tests {
namespace {

using core::Rect;

constexpr Rect overlayScreen{{0, 0}, {1920, 1080}};

TEST(OverlayLayout, DimsEveryPointOutsideTheHolesExactlyOnce) {
  // The last joins the two before it, though they do not touch each other.
  const auto holes = engine::JoinOverlapping({{{0, 900}, {300, 1080}},
                                              {{500, 100}, {700, 300}},
                                              {{800, 200}, {900, 500}},
                                              {{650, 250}, {850, 280}}});
  // The joined hole is the bounding box of its three members, from (500, 100) to (900, 500), so it
  // also takes in ground that none of them covered. The first hole overlaps nothing and stays as
  // it is.
  ASSERT_THAT(holes, testing::ElementsAre(Rect{{0, 900}, {300, 1080}}, Rect{{500, 100}, {900, 500}}));

  const auto pieces = engine::AreaAround(overlayScreen, holes);
  for (int y = 0; y < 1080; y += 50) {
    for (int x = 0; x < 1920; x += 50) {
      const auto covers = [&](const Rect& rect) { return rect.Contains(core::Vec2(x, y)); };
      // The grid has points right on the edges, such as x = 900, where a hole meets the piece
      // beside it. A count of 1 therefore also needs a shared edge to belong to just one of the
      // two.
      ASSERT_EQ(std::ranges::count_if(pieces, covers) + std::ranges::count_if(holes, covers), 1)
          << x << "," << y;
    }
  }
}

TEST(OverlayLayout, PutsTheCardOnScreenAndClearOfEveryHole) {
  // The third case is the tightest. Its holes leave the lower left free, 900 wide beside the small
  // hole and 630 high, where a card of 800 by 400 just finds room.
  const std::vector<Rect> cases[] = {
      {{{1800, 980}, {1920, 1080}}},
      {{{1400, 0}, {1920, 1080}}},
      {{{900, 500}, {1000, 600}}, {{0, 0}, {1920, 450}}, {{1050, 450}, {1920, 1080}}},
  };
  for (const auto& holes : cases) {
    const core::Vec2 size{800, 400};
    const Rect card = Rect::Around(engine::SpotClearOf(holes, size, overlayScreen), size);
    // The part of the card on the screen equals the card, so nothing of it sticks out.
    EXPECT_EQ(card.Intersection(overlayScreen), card);
    for (const Rect& hole : holes) {
      EXPECT_TRUE(card.Intersection(hole).IsEmpty());
    }
  }
}

// A title above a lit button goes with it: the card rather takes the far side, as long as a hole is not in
// the way.
TEST(OverlayLayout, KeepsTheCardOffTheWordsBesideAHoleUnlessOnlyAHoleIsLeft) {
  const core::Vec2 size{800, 300};
  const Rect button{{800, 400}, {1100, 500}};
  const Rect title{{700, 520}, {1200, 600}};
  const Rect card =
      Rect::Around(engine::SpotClearOf(std::array{button}, size, overlayScreen, std::array{title}, 40), size);
  EXPECT_TRUE(card.Intersection(button).IsEmpty());
  EXPECT_TRUE(card.Intersection(title).IsEmpty());

  // The hole leaves a strip 380 high, and the words fill all of it. A card 300 high fits only
  // there, so it must lie over the words to stay off the hole.
  const Rect everywhereElse{{0, 0}, {1920, 700}};
  const Rect covered = Rect::Around(engine::SpotClearOf(std::array{everywhereElse}, size, overlayScreen,
                                                        std::array{Rect{{0, 700}, {1920, 1080}}}),
                                    size);
  EXPECT_TRUE(covered.Intersection(everywhereElse).IsEmpty());
}

// Draws a disc of 40, and takes touches a thumb's width around it, as a region of the map does.
class Disc final : public engine::Graphic {
 public:
  explicit Disc(engine::Object& owner) : Graphic(owner) { blocksTouches = true; }

  void Draw(engine::Painter& /*painter*/) override {}
  bool Covers(core::Vec2 point, const Rect& /*rect*/) override { return glm::length(point) < 60; }
  bool Shows(core::Vec2 point, const Rect& /*rect*/) override { return glm::length(point) < 40; }
};

TEST(OverlayLayout, LightsAShapeAsItIsDrawnAndNotWhereItOnlyTakesTouches) {
  engine::Services services;
  engine::SceneTree tree{services};
  auto& disc = tree.Root().AddChild("Disc", engine::place::Center(0, 0, 120, 120)).Add<Disc>();
  const Rect rect{{-60, -60}, {60, 60}};
  // The disc is placed from the middle of the screen, so the screen's rectangle is shifted by half
  // its size, 960 and 540, to match.
  const engine::LitShape shape{&disc, {.rect = rect, .clip = overlayScreen.Moved({-960, -540})}};
  const std::vector<Rect> dark = engine::DarkPartsOf(rect, std::array{shape}, {});
  // The points at 50 and 55 lie between the two radii, where the disc takes touches but draws
  // nothing, so they must stay dark. The corner point is about 82 from the middle, outside both.
  for (const auto& [point, lit] : {std::pair{core::Vec2{0, 0}, true},
                                   {{30, 0}, true},
                                   {{0, -30}, true},
                                   {{50, 0}, false},
                                   {{0, 55}, false},
                                   {{-58, -58}, false}}) {
    const bool dimmed = std::ranges::any_of(dark, [&](const Rect& part) { return part.Contains(point); });
    EXPECT_NE(dimmed, lit) << point.x << "," << point.y;
  }
}

// A bill of 920 in the middle of a screen of 1920 leaves 500 on either side.
TEST(StageAside, MovesRightAsFarAsTheRoomNeedsAndTheScreenAllowsThenGoesBack) {
  struct Case {
    float room;
    float left;  // Where the bill's left edge comes to.
  };
  // The bill's left edge starts at -460 and the screen's is at -960. A room of 860 puts the bill
  // at -960 + 860 = -100, and 300 is already there, so nothing moves. 1800 would push it off the
  // screen, so it stops with 40 left at the right: 960 - 40 - 920 = 0.
  const Case cases[] = {{860, -100}, {300, -460}, {1800, 0}};
  engine::Services services;
  engine::SceneTree tree{services};
  engine::Object& screen = tree.Root().AddChild("Screen", engine::place::Center(0, 0, 1920, 1080));
  engine::Object& bill = screen.AddChild("Bill", engine::place::Center(0, 0, 920, 680));
  for (const auto& [room, left] : cases) {
    engine::Aside aside;
    aside.Take(&bill);
    aside.Glide(room, 40, screen.WorldRect(), 1);
    EXPECT_FLOAT_EQ(bill.WorldRect().min.x, left) << room;
    EXPECT_TRUE(aside.Arrived());
    // Puts the bill back in the middle, which the next row relies on, as all rows share one bill.
    aside.Release();
    EXPECT_EQ(bill.placement.position, core::Vec2());
  }

  engine::Aside aside;
  aside.Take(&bill);
  aside.Glide(860, 40, screen.WorldRect(), 1);
  bill.SetActive(false);
  // Gliding on after the bill was hidden lets go of it and restores its place, with no call to
  // Release.
  aside.Glide(860, 40, screen.WorldRect(), 1);
  EXPECT_EQ(aside.Taken(), nullptr);
  EXPECT_EQ(bill.placement.position, core::Vec2());
}

TEST(TutorialFiles, AFaultyOneIsLeftOutWithItsFileAndPlaceNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("actions": [{"do": "Juggle"}])", "stages[0].actions[0].do"},
      {R"("text": "T", "await": "Rain")", "stages[0].await"},
      {R"("text": "T", "tap": "Buy")", "stages[0].tap"},
      {R"("tap": ["Buy"])", "stages[0]: a stage that waits needs a text"},
  };
  // Each row is spliced into the only stage of an otherwise complete tutorial. The recorder is new
  // for each row, so ElementsAre also proves that one fault logs one error.
  for (const auto& [fields, place] : cases) {
    const LogRecorder log;
    const std::string text = R"({"name": "A", "heading": "H", "stages": [{"name": "S", )" + fields + "}]}";
    EXPECT_TRUE(engine::LoadTutorials({{"a", "Tutorials/a.json", text}}, {}).empty());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Tutorials/a.json: " + place)));
  }
}

}  // namespace
}  // namespace tests
