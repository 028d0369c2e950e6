/*
 * Holds the map's layout data against the rules that touch and drawing rely on, and checks how a
 * region looks as its state changes. The first tests parse the layout from the game's own
 * resources and measure distances to the coast. The others change a region or the selection, let
 * frames pass, and read the colour, rim and stripes of its RegionShape. The last looks at the
 * pixels of a screenshot.
 */
#include "core/Error.hpp"
#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/RegionTintUI.hpp"
#include "game/ui/theme/Palette.hpp"

namespace tests {
namespace {

using game::RegionShape;

engine::TextAsset LayoutFile(MapGame& game) {
  return game.Runtime().services.Get<engine::Resources>().LoadText("World/layout");
}

TEST(MapLandTest, EveryAnchorLiesWellInsideItsRegionAndEverySeaNodeOutOfReach) {
  MapGame game;
  const auto layout = game::MapLayout::Parse(LayoutFile(game));
  for (const auto& land : layout.regions) {
    // Compares addresses: the land found must be this very entry of the layout, not one that looks
    // like it.
    EXPECT_EQ(layout.LandNear(land.anchor, 30), &land) << land.name;
    // Distances are negative inside a region, so the anchor lies more than 10 units in from the
    // coast.
    EXPECT_LT(land.DistanceTo(land.anchor), -10) << land.name;
  }
  for (const auto& sea : layout.seas) {
    EXPECT_EQ(layout.LandNear(sea.anchor, 30), nullptr) << sea.name;
  }
}

// So that a highlight in its shape lights no sea.
TEST(MapLandTest, ARegionTakesTouchesAThumbsWidthOffItsCoastButShowsOnlyItsLand) {
  MapGame game;
  const auto layout = game::MapLayout::Parse(LayoutFile(game));
  const auto& land = layout.LandOf("Andes");
  auto& shape = game.OnMap<RegionShape>("Andes");
  core::Vec2 offshore = land.anchor;
  // Walks west a unit at a time until the point is 15 units off the coast: outside the drawn land
  // but still within touch.
  while (land.DistanceTo(offshore) < 15) {
    offshore.x -= 1;
  }
  for (const auto& [point, shows] : {std::pair{land.anchor, true}, {offshore, false}}) {
    // The shape measures from its own centre, while the layout's points are on the map.
    const core::Vec2 own = point - land.rect.Center();
    EXPECT_TRUE(shape.Covers(own, shape.Owner().LocalRect()));
    EXPECT_EQ(shape.Shows(own, shape.Owner().LocalRect()), shows);
  }
}

TEST(MapLandTest, ALayoutThatLagsBehindTheWorldSaysWhatItLacks) {
  MapGame game;
  const auto layout = game::MapLayout::Parse(LayoutFile(game));
  // Caught by hand because the wording counts: it has to name the file and both ends of the
  // missing ribbon.
  try {
    layout.MidPointOf("Andes", "Siberia");
    FAIL();
  } catch (const core::Error& error) {
    EXPECT_STREQ(error.what(), "World/layout.json: no ribbon leads from 'Andes' to 'Siberia'");
  }
  EXPECT_THROW(layout.AnchorOf("Atlantis"), core::Error);
}

TEST(MapLandTest, ControlShowsFromTheFirstFewPerCentToTheLast) {
  MapGame game;
  const auto& shape = game.OnMap<RegionShape>("Andes");
  const core::Color own = shape.color;
  // The colour blends in proportion to control, and the rim is there just between the two ends.
  // Full control is a case of its own: it takes the secured colour, not the end of the blend, and
  // drops the rim.
  const struct {
    float control;
    core::Color color;
    float rim;
  } cases[] = {{0, own, 0},
               {0.05F, core::Lerp(own, game::palette::controlled, 0.05F), 1},
               {0.5F, core::Lerp(own, game::palette::controlled, 0.5F), 1},
               {1, game::palette::secured, 0}};
  for (const auto& [control, color, rim] : cases) {
    MapGame::RegionNamed("Andes").control = control;
    game.Frame();
    EXPECT_EQ(shape.color, color) << control;
    EXPECT_EQ(shape.controlRim, rim) << control;
  }
}

TEST(MapLandTest, TheSelectedRegionPulsesFromDarkWhilePausedAndRecovers) {
  MapGame game;
  const auto& shape = game.OnMap<RegionShape>("Andes");
  const auto& tint = game.OnMap<game::RegionTintUI>("Andes");
  const core::Color own = shape.color;

  game.Tap("Andes");
  // The pulse starts at its darkest in the moment of the tap, and half a period later the region
  // has its own colour again.
  EXPECT_NEAR(shape.color.g, own.g * tint.selectedFadeEffectMin, 0.01);
  EXPECT_EQ(shape.color.a, 1);
  game.Wait(tint.selectedFadeEffectTime / 2);
  EXPECT_NEAR(shape.color.g, own.g, 0.01);

  // Deselecting half a period later matters: at the middle of the pulse the colour already equals
  // its own, and a recovery could not be told from no change.
  game.Wait(tint.selectedFadeEffectTime / 2);
  game.TapAt(MapGame::AnchorOf("North Atlantic"));
  game.Wait(0.1F);
  EXPECT_EQ(shape.color, own);
}

TEST(MapLandTest, StripesMarkWhereWeWorkAndSlideOnlyWithPresence) {
  MapGame game;
  MapGame::AddRoute("Amazonia", "Andes");
  game::Region& siberia = MapGame::RegionNamed("Siberia");
  siberia.AddLocaLab();
  siberia.presence = true;
  MapGame::RegionNamed("Urals").presence = true;
  game.Wait(0.6F);

  // Both ends of a route are striped but stay still, and presence alone gives stripes that slide.
  // Siberia has presence too, but its LocaLab keeps it plain.
  const struct {
    std::string_view region;
    bool striped;
    bool slid;
  } cases[] = {{"Amazonia", true, false},
               {"Andes", true, false},
               {"Urals", true, true},
               {"Siberia", false, false},
               {"Indochina", false, false}};
  for (const auto& [region, striped, slid] : cases) {
    EXPECT_EQ(game.OnMap<RegionShape>(region).striped, striped) << region;
    EXPECT_EQ(game.OnMap<RegionShape>(region).stripeOffset != 0, slid) << region;
  }
}

// The sea is not drawn where land is known to hide it, so a fault in the tiles would show as black.
TEST(MapLandTest, LandAndSeaLeaveNoHoleAtAnyZoom) {
  MapGame game({.size = {1200, 540}});
  for (const float pinch : {1.0F, 1.7F, 4.0F}) {
    game.Pinch(pinch);
    game.Wait(1);
    const engine::Bitmap shot = game.Screenshot();
    // Skips the top 90 rows and looks at the 260 below them, in a shot of 540. A pixel counts as
    // black if its three channels add up to less than 12.
    const auto firstRow = shot.pixels.begin() + std::ptrdiff_t{shot.width} * 90;
    const auto isBlack = [](core::Color32 pixel) { return pixel[0] + pixel[1] + pixel[2] < 12; };
    EXPECT_EQ(std::count_if(firstRow, firstRow + std::ptrdiff_t{shot.width} * 260, isBlack), 0) << pinch;
  }
}

}  // namespace
}  // namespace tests
