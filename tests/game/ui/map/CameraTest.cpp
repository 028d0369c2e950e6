/*
 * Checks how the map moves under pinches, drags and selections, and how an overlay lines up with a
 * target on it. The tests work on a whole running game, wait for the camera to settle, and then
 * read the world positions of region anchors or of the map itself. The rectangles they compare
 * with are in the same world units, with the origin in the middle of the screen.
 */
#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/camera/WorldSpaceSpriteOverlay.hpp"
#include "support/LogRecorder.hpp"

namespace tests {
namespace {

using core::Vec2;

TEST(MapCameraTest, TheMapStaysUnderTheFingersAtAnyFrameRate) {
  for (const float frameSeconds : {1.0F / 30, 1.0F / 120}) {
    MapGame game({.frameSeconds = frameSeconds});
    game.Pinch(2);
    game.Wait(2);
    EXPECT_NEAR(game.Shared().gameScale.Value(), 2.2, 0.3);

    const Vec2 before = MapGame::AnchorOf("Andes");
    game.Drag({0, 0}, {120, -70});
    // The land must move by exactly the finger's path, whatever the zoom or frame rate. The next
    // check makes sure the drag was not taken for a tap on a region.
    EXPECT_TRUE(Near(MapGame::AnchorOf("Andes") - before, {120, -70}));
    EXPECT_EQ(game.Shared().selectedRegion.Value(), nullptr);
  }
}

TEST(MapCameraTest, ZoomingAlmostAllTheWayOutEndsCentredAtOne) {
  MapGame game;
  game.Pinch(2);
  game.Wait(1);
  game.Drag({400, 300}, {-400, -300});

  // Pinch takes a factor on the present zoom, so dividing by it aims at 1.15: from 2.2 the factor
  // is about 0.52. That close to the minimum, the zoom must settle on exactly 1 and undo the
  // earlier drag.
  game.Pinch(1.15F / game.Shared().gameScale.Value());
  game.Wait(2);
  EXPECT_EQ(game.Shared().gameScale.Value(), 1);
  EXPECT_TRUE(Near(game.Map().WorldPosition(), {}, 0.001F));

  game.Drag({0, 0}, {200, 100});
  EXPECT_TRUE(Near(game.Map().WorldPosition(), {}, 0.001F));
}

TEST(MapCameraTest, EveryRegionCanBeDraggedClearOfThePanelsButTheMapNeverAway) {
  const core::Rect neverCovered{{-508, -428}, {48, 428}};
  for (const float pinch : {1.25F, 8.0F}) {
    MapGame game;
    game.Pinch(pinch);
    game.Wait(2);
    for (const std::string_view name : {"Australasia", "Siberia", "Great North", "Southern Cone"}) {
      const auto isClear = [&] { return neverCovered.Contains(MapGame::AnchorOf(name)); };
      for (int drag = 0; drag < 40 && !isClear(); ++drag) {
        // An anchor outside the area is at least 278 units from its centre, half the area's width,
        // so a step of 300 towards the centre cannot jump over it. The limit of 40 drags ends the
        // loop if the map refuses to go further.
        game.Drag({}, core::Normalized(neverCovered.Center() - MapGame::AnchorOf(name)) * 300.0F);
      }
      EXPECT_TRUE(isClear()) << name;
    }
    // Pulls up to 6,400 units right and up, until the map's lower left corner is held at that of
    // the free area.
    for (int drag = 0; drag < 16; ++drag) {
      game.Drag({}, {400, 400});
    }
    EXPECT_TRUE(Near(game.Map().WorldRect().min, neverCovered.min));
  }
}

// Going from a region far to the east to one in the west, as a route's "Show Laboratory" does, brings the map
// back as far as the new region needs.
TEST(MapCameraTest, TheUnzoomedMapStepsAsideNoFurtherThanKeepsTheSelectedRegionInReach) {
  // Reaches further left than the area used for a zoomed map, so an unzoomed map has less need to
  // move.
  const core::Rect inReach{{-900, -428}, {48, 428}};
  const std::array<std::array<std::string_view, 2>, 4> moves{{{"East Asia", "West Coast"},
                                                              {"Australasia", "Southern Cone"},
                                                              {"West Coast", "Australasia"},
                                                              {"Siberia", "Great North"}}};
  for (const auto& [first, second] : moves) {
    SCOPED_TRACE(second);
    MapGame game;
    game.Tap(first);
    game.Wait(1);
    EXPECT_TRUE(inReach.Contains(MapGame::AnchorOf(first)));
    // Set directly and not tapped, as the second region may lie where a finger cannot reach it.
    game.Shared().selectedRegion.Set(&MapGame::RegionNamed(second));
    game.Wait(1);
    EXPECT_TRUE(inReach.Contains(MapGame::AnchorOf(second)));
  }
}

// On a zoomed map, a region chosen anywhere comes into view beside its panel, however far off it was.
TEST(MapCameraTest, TheZoomedMapBringsTheSelectedRegionBesideItsPanel) {
  const core::Rect inReach{{-508, -428}, {48, 428}};
  MapGame game;
  game.Pinch(2.5F);
  game.Wait(2);
  for (const std::string_view name : {"East Asia", "Southern Cone", "Great North", "Australasia"}) {
    SCOPED_TRACE(name);
    // Makes sure the region starts out of view; otherwise the check after the selection would pass
    // without any movement.
    ASSERT_FALSE(inReach.Contains(MapGame::AnchorOf(name)));
    game.Shared().selectedRegion.Set(&MapGame::RegionNamed(name));
    game.Wait(1);
    EXPECT_TRUE(inReach.Contains(MapGame::AnchorOf(name)));
    EXPECT_GT(game.Shared().gameScale.Value(), 2);
  }
}

TEST(MapCameraTest, TheWorldIsShownWholeAtTheEndOfTheGame) {
  MapGame game;
  game.Tap("East Asia");
  game.Wait(1);
  // The map must first have stepped aside, or its return to the centre would prove nothing.
  ASSERT_LT(game.Map().WorldPosition().x, -100);
  game.Shared().winEvent.Raise();
  game.Wait(1);
  EXPECT_TRUE(Near(game.Map().WorldPosition(), {}, 0.001F));
}

TEST(MapOverlayTest, RecentringLinesUpWithTheTargetAndWarnsOffTheMap) {
  MapGame game;
  engine::Object& target = game.Map().AddChild("Target", {.position = {300, -120}});
  target.rotation = 30;
  // The target is a child of the map, so an overlay under the map raises no warning and one
  // directly under the top object raises one. Both still take the target's centre and rotation.
  // The recorder is new on each pass, so the counts do not add up.
  for (engine::Object* parent : {&game.Map(), &game.Top()}) {
    LogRecorder log;
    engine::Object& object = parent->AddChild("Overlay", engine::place::TopLeft(10, 10, 80, 40));
    auto& overlay = object.Add<game::WorldSpaceSpriteOverlay>();
    overlay.targetSprite = &target;
    overlay.Recenter();
    EXPECT_TRUE(Near(object.WorldRect().Center(), target.WorldPosition()));
    EXPECT_EQ(object.rotation, 30);
    EXPECT_EQ(log.warnings.size(), parent == &game.Map() ? 0 : 1);
  }
}

}  // namespace
}  // namespace tests
