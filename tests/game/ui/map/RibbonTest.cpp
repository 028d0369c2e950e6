/*
 * Tests the ribbons drawn along routes and the planes that fly them. Usage counts on a
 * NodeConnectionUI or routes added to the world decide whether a ribbon shows and how it looks;
 * its geometry is read as centres, and as pieces where the map's edge cuts it. Plane tests let a
 * UIPathPlaneSpawner run and read the plane below it. Both must cope with zoom, pause and the wrap
 * across the Pacific. A plain Polyline test covers the arithmetic underneath.
 */
#include <glm/geometric.hpp>

#include <numbers>

#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/MapMark.hpp"
#include "game/ui/map/routes/NodeConnectionUI.hpp"
#include "game/ui/map/routes/UIPathPlaneSpawner.hpp"
#include "game/world/Laboratory.hpp"

namespace tests {
namespace {

using core::Vec2;
using game::NodeConnectionUI, game::UIPathRibbonTiled;

TEST(RibbonTest, LookFollowsTheRunningAndPausedRoutes) {
  MapGame game;
  game.Shared().paused.Set(false);
  auto& ribbon = game.OnMap<UIPathRibbonTiled>("Andes to Amazonia");
  EXPECT_FALSE(ribbon.IsEnabled());

  // Running and paused routes together set the number of tiles, up to three: one of each gives
  // two, four running give three. A single paused route is enough for the paused colour, but the
  // ribbon scrolls as long as one route runs.
  const struct {
    int running;
    int paused;
    float tiles;
    core::Color color;
  } cases[] = {{1, 0, 1, ribbon.baseColor},
               {2, 0, 2, ribbon.baseColor},
               {4, 0, 3, ribbon.baseColor},
               {0, 1, 1, ribbon.pausedColor},
               {1, 1, 2, ribbon.pausedColor}};
  for (const auto& [running, paused, tiles, color] : cases) {
    SCOPED_TRACE(testing::Message() << running << " running, " << paused << " paused");
    ribbon.SetUnfocusedAlpha();
    ribbon.SetPathUsage(running, paused);
    // Measured as a difference, since the phase carries on from the row before. Half a second
    // moves it by half the scroll speed.
    const float phase = ribbon.Phase();
    game.Wait(0.5F);
    EXPECT_EQ(ribbon.color, color);
    EXPECT_EQ(ribbon.TileLength(), ribbon.startingTileLength / tiles);
    EXPECT_NEAR(ribbon.Phase() - phase, running > 0 ? ribbon.startingScrollSpeed / 2 : 0, 0.01);
  }

  // The last row left a running route, so it is the game's pause that stops the scroll here.
  game.Shared().paused.Set(true);
  const float phase = ribbon.Phase();
  game.Wait(0.5F);
  EXPECT_EQ(ribbon.Phase(), phase);
}

TEST(RibbonTest, TheBuilderHandsARibbonBackAsItsRoutesHaveIt) {
  MapGame game;
  auto& connection = game.OnMap<NodeConnectionUI>("Andes to Amazonia");
  const auto& ribbon = game.OnMap<UIPathRibbonTiled>("Andes to Amazonia");
  // No route uses the ribbon yet. The count must stay at zero and not drop to -1, or the route
  // added below would bring it just back to zero and leave the ribbon off.
  connection.DecreaseActiveUsage();
  connection.ShowBuilderUsage(true);
  EXPECT_EQ(ribbon.color, ribbon.buildingColor);
  connection.ShowBuilderUsage(false);
  EXPECT_FALSE(ribbon.IsEnabled());

  MapGame::AddRoute("Andes", "Amazonia");
  connection.ShowBuilderUsage(true);
  connection.ShowBuilderUsage(false);
  EXPECT_TRUE(ribbon.IsEnabled());
  EXPECT_EQ(ribbon.color, ribbon.baseColor.WithAlpha(ribbon.unselectedAlpha));
  // The way back has a ribbon of its own, which a route in this direction leaves off.
  EXPECT_FALSE(game.OnMap<UIPathRibbonTiled>("Amazonia to Andes").IsEnabled());
}

TEST(RibbonTest, ARouteAddedToAPausedLaboratoryIsDrawnPaused) {
  MapGame game;
  MapGame::AddRoute("Andes", "Amazonia").Lab()->SetProductionPaused(true);
  // The laboratory is already paused when this route joins it, so no change of state comes to tell
  // the new ribbon: it has to ask.
  MapGame::AddRoute("Andes", "Mesoamerica");
  const auto& ribbon = game.OnMap<UIPathRibbonTiled>("Andes to Mesoamerica");
  EXPECT_EQ(ribbon.color, ribbon.pausedColor);
}

TEST(RibbonTest, EveryRibbonJoinsItsAnchorsBetweenTheBarsWhereverTheMapWasWhenItWasLaid) {
  MapGame game;
  game.Pinch(2);
  game.Wait(1);
  const std::vector<NodeConnectionUI*> connections = game.Map().GetAllBelow<NodeConnectionUI>();
  // The ribbons are laid while the map is zoomed and measured after it has gone back, so points
  // kept in world units would now be off their anchors.
  std::ranges::for_each(connections, &NodeConnectionUI::IncreaseActiveUsage);
  game.Pinch(0.3F);
  game.Wait(2);

  // A negative inset widens the map by a hair, so that rounding at the edge does not count as
  // leaving it.
  const core::Rect map = game.Map().LocalRect().Inset(-0.01F);
  for (const NodeConnectionUI* connection : connections) {
    SCOPED_TRACE(connection->Owner().name);
    const auto& pieces = connection->Owner().Get<UIPathRibbonTiled>()->Pieces();
    ASSERT_FALSE(pieces.empty());
    // A ribbon cut at the edge has more than one piece, so the start is taken from the first and
    // the end from the last.
    EXPECT_TRUE(
        Near(pieces.front().line.Points().front(), connection->Origin().visualAnchor.WorldPosition()));
    EXPECT_TRUE(Near(pieces.back().line.Points().back(), connection->Dest().visualAnchor.WorldPosition()));
    for (const game::WorldWrap::Piece& piece : pieces) {
      EXPECT_TRUE(std::ranges::all_of(piece.line.Points(), [&](Vec2 point) { return map.Contains(point); }));
    }
  }
}

// Across the Pacific the short way runs off the map's edge, and back in at the other.
TEST(RibbonTest, EveryRibbonTakesTheShortWayRoundTheWorld) {
  MapGame game;
  const float width = game.Map().LocalRect().Width();
  for (NodeConnectionUI* connection : game.Map().GetAllBelow<NodeConnectionUI>()) {
    SCOPED_TRACE(connection->Owner().name);
    connection->IncreaseActiveUsage();
    const Vec2 way = MapGame::AnchorOf(connection->Dest().Owner().name) -
                     MapGame::AnchorOf(connection->Origin().Owner().name);
    // The shorter of the direct way and the one over the edge: on a map 1,000 wide, nodes 700
    // apart are just 300 apart the other way.
    const float shortWay = glm::length(Vec2{std::min(std::abs(way.x), width - std::abs(way.x)), way.y});
    const auto& ribbon = *connection->Owner().Get<UIPathRibbonTiled>();
    // Leaves room for the bend of the curve, but too little for most long ways round.
    EXPECT_LT(ribbon.Centers().Length(), shortWay * 1.5F + 60);
    // Nodes more than half a width apart are joined over the edge, which cuts the ribbon in two.
    EXPECT_EQ(ribbon.Pieces().size(), std::abs(way.x) > width / 2 ? 2 : 1);
  }
}

// Where two legs meet at an angle, the ribbon covers the whole disc round the node: no notch opens on the
// outside of the turn to show the land, whose blue the band's ink and the brass chevrons both lack.
TEST(RibbonTest, LegsMeetWithoutANotchAtAnyZoom) {
  constexpr int landBlue = 0x8A;
  MapGame game;
  MapGame::AddRoute("Central Africa", "Gulf Region");
  for (NodeConnectionUI* connection : game.Map().GetAllBelow<NodeConnectionUI>()) {
    connection->SetFocused();
  }
  for (const float pinch : {1.0F, 8.0F}) {
    game.Pinch(pinch);
    game.Wait(2);
    const auto& ribbon = game.OnMap<UIPathRibbonTiled>("North Africa to Gulf Region");
    const float zoom = game.Shared().gameScale.Value();
    // The marks shrink by MarkScaleAt while the map grows by the zoom, so the width on screen
    // takes both factors.
    const float bandRadius = ribbon.halfWidth * ribbon.bandShare * game::MarkScaleAt(zoom) * zoom;
    const Vec2 joint = MapGame::AnchorOf("North Africa");
    const engine::Bitmap shot = game.Screenshot();
    const float pixelsPerUnit = static_cast<float>(shot.height) / 1080;
    int uncovered = 0;
    for (int step = 0; step < 36; ++step) {
      const float angle = static_cast<float>(step) * 10 * std::numbers::pi_v<float> / 180;
      // Samples the disc every 10 degrees, a little inside its rim so that the soft edge of the
      // band is not hit.
      const Vec2 point = joint + Vec2{std::cos(angle), std::sin(angle)} * bandRadius * 0.85F;
      // World units start at the centre with y upwards, pixels at the top left with y downwards.
      // With 1,080 units to the height, a shot 540 high has half a pixel to the unit, and the
      // world's origin falls on row 270.
      const auto x = static_cast<std::ptrdiff_t>((point.x + 960) * pixelsPerUnit);
      const auto y = static_cast<std::ptrdiff_t>((540 - point.y) * pixelsPerUnit);
      const core::Color32 pixel = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
      // Land has a blue of 138, so anything above 69 is taken for land showing through.
      uncovered += pixel[2] > landBlue / 2 ? 1 : 0;
    }
    EXPECT_EQ(uncovered, 0) << zoom;
  }
}

TEST(RibbonTest, AConnectionJoinedAfreshRunsStraightBetweenItsNewNodes) {
  MapGame game;
  auto& connection = game.OnMap<NodeConnectionUI>("Andes to Amazonia");
  connection.Init(MapGame::RegionNamed("Urals").node, MapGame::RegionNamed("Siberia").node);
  const Vec2 from = MapGame::AnchorOf("Urals");
  const Vec2 to = MapGame::AnchorOf("Siberia");

  // A curve needs its two ends, so 0 is raised to 2 and written back, while 9 is kept. With either
  // count, the middle of the curve must lie midway between the new nodes, with no trace of the old
  // bend.
  for (const int points : {0, 9}) {
    connection.curvePoints = points;
    const game::Polyline curve = connection.PreviewCurve();
    EXPECT_EQ(connection.curvePoints, std::max(points, 2));
    EXPECT_TRUE(Near(curve.Points().front(), from));
    EXPECT_TRUE(Near(curve.PositionAtDistance(curve.Length() / 2).point, (from + to) / 2.0F));
  }
}

TEST(RibbonTest, APathThroughObjectsSkipsTheMissingAndStaysOnTheCanvasWhenRefreshed) {
  MapGame game;
  auto& ribbon = game.OnMap<UIPathRibbonTiled>("Andes to Amazonia");
  const engine::Object& from = game.Top().AddChild("From", {.position = {10, 20}});
  const engine::Object& to = game.Top().AddChild("To", {.position = {310, 420}});
  ribbon.SetPath(std::array<const engine::Object*, 3>{&from, nullptr, &to});
  // With the null skipped, one leg is left, 300 across and 400 up, and so 500 long.
  EXPECT_NEAR(ribbon.Centers().Length(), 500, 0.1);

  ribbon.Owner().SetWorldPosition({100, 0});
  ribbon.RefreshFromWorld();
  // The path stays where it was on the canvas while its owner moves 100 to the right, so in the
  // owner's own units the first point goes from 10 to -90.
  EXPECT_TRUE(Near(ribbon.Centers().Points().front(), {-90, 20}));

  // One point makes no line: the old path must be cleared and not kept.
  ribbon.SetPath(std::array{&from});
  EXPECT_EQ(ribbon.Centers().Length(), 0);
}

TEST(PolylineTest, ResamplesEachStretchAndSurvivesTurningBack) {
  const game::Polyline line({{0, 0}, {8, 0}, {50, 0}, {36, 0}, {50, 0}});
  // The stretches are 8, 42, 14 and 14 long. At 0.06 points to the unit, 42 gives 2.52 and is cut
  // in three, while the others come to less than one and stay whole. With the starting point that
  // makes seven.
  EXPECT_EQ(line.Resampled(0.06F).Points().size(), 1 + 3 + 1 + 1 + 1);
  // The direction at a point runs from the one before to the one after: here from 8 to 36, so
  // still forwards although the line turns back.
  EXPECT_EQ(line.TangentAt(2), Vec2(1, 0));
  // Both neighbours lie at 50, so there is no direction. The result must be zero and not the
  // outcome of a division by zero.
  EXPECT_EQ(line.TangentAt(3), Vec2(0, 0));
  // The first two stretches use up 50, and the remaining 7 lead back from 50 to 43. Beyond the
  // whole length of 78, the position stays at the last point.
  EXPECT_EQ(line.PositionAtDistance(57).point, Vec2(43, 0));
  EXPECT_EQ(line.PositionAtDistance(999).point, Vec2(50, 0));
}

TEST(PlaneTest, FliesNoseFirstBothWaysStandsStillWhilePausedAndGoesWithItsRoute) {
  MapGame game;
  game::Route& route = MapGame::AddRoute("Urals", "Siberia");
  game.Find<game::UIPathPlaneSpawner>().pingPong = true;
  const auto plane = [&game] { return game.Map().Find("Plane"); };
  game.Wait(1);
  // The plane is already there while the game is paused, but has not left its start.
  EXPECT_TRUE(Near(plane()->WorldPosition(), MapGame::AnchorOf("Urals")));

  game.Shared().paused.Set(false);
  game.Wait(1);
  EXPECT_GT(plane()->WorldPosition().x, MapGame::AnchorOf("Urals").x + 30);
  EXPECT_GT(plane()->ToWorld().xAxis.x, 0);

  ASSERT_TRUE(game.WaitUntil([&] { return plane() == nullptr; }, 5));
  // Paused after the first flight has ended: the next plane still appears, but stands at the far
  // end, turned round for the way back.
  game.Shared().paused.Set(true);
  ASSERT_TRUE(game.WaitUntil([&] { return plane() != nullptr; }, 5.1F));
  EXPECT_TRUE(Near(plane()->WorldPosition(), MapGame::AnchorOf("Siberia")));
  EXPECT_LT(plane()->ToWorld().xAxis.x, 0);

  // Removing the laboratory has to take its routes' planes off the map and switch the ribbon off
  // at once, without another frame.
  route.Origin()->RemoveLaboratory(false);
  EXPECT_TRUE(game.Map().Find("Planes")->Children().empty());
  EXPECT_FALSE(game.OnMap<UIPathRibbonTiled>("Urals to Siberia").IsEnabled());
}

TEST(PlaneTest, AFlightAcrossThePacificLeavesByOneEdgeAndComesInByTheOther) {
  MapGame game;
  game.Shared().seaRoutesEnabled.Set(true);
  MapGame::AddRoute("West Coast", "East Asia");
  game.Shared().paused.Set(false);
  const float edge = game.Map().LocalRect().max.x;
  bool westOfTheStart = false;
  bool eastOfTheEnd = false;
  // Watches the flight until both signs have been seen, since they come at different moments. A
  // plane taking the direct way would go neither west of its start nor east of its end. The
  // position is checked against the map's edges each time the plane is looked at.
  game.WaitUntil(
      [&] {
        const engine::Object* plane = game.Map().Find("Plane");
        if (plane != nullptr) {
          const float x = plane->WorldPosition().x;
          EXPECT_LE(std::abs(x), edge);
          westOfTheStart = westOfTheStart || x < MapGame::AnchorOf("West Coast").x - 100;
          eastOfTheEnd = eastOfTheEnd || x > MapGame::AnchorOf("East Asia").x + 100;
        }
        return westOfTheStart && eastOfTheEnd;
      },
      30);
  EXPECT_TRUE(westOfTheStart);
  EXPECT_TRUE(eastOfTheEnd);
}

// A plane flies under the badges, so that it never hides a laboratory, and grows with the zoom as they do.
TEST(PlaneTest, APlaneSetsOffAtFullSizeUnderTheLaboratoryBadges) {
  MapGame game;
  MapGame::AddRoute("Urals", "Siberia");
  game.Frame();
  const engine::Object& plane = *game.Map().Find("Plane");
  EXPECT_NEAR(plane.Size().x * plane.scale.x, 74, 0.5);
  game.Shared().gameScale.Set(4);
  MapGame::AddRoute("Andes", "Amazonia");
  game.Frame();
  const auto spawners = game.Map().GetAllBelow<game::UIPathPlaneSpawner>();
  // Looks the spawner up by its start, because the Urals have a plane too, and that one set off
  // before the zoom.
  const auto andes = std::ranges::find(spawners, &MapGame::RegionNamed("Andes").node.visualAnchor,
                                       [](const auto* spawner) { return spawner->start.Get(); });
  ASSERT_NE(andes, spawners.end());
  const engine::Object& zoomed = *(*andes)->Owner().Children().front();
  // The plane is a child of the zoomed map, so its own scale has to fall below 1 to keep it from
  // growing as fast as the land.
  EXPECT_NEAR(zoomed.scale.x, game::MarkScaleAt(game.Shared().gameScale.Value()), 0.001);
  EXPECT_LT(zoomed.scale.x, 1);

  const auto& marks = game.Map().Find("Marks")->Children();
  const auto place = [&](std::string_view name) {
    return std::ranges::find(marks, name, [](const auto& child) { return child->name; }) - marks.begin();
  };
  // Earlier siblings are drawn first and so lie underneath.
  EXPECT_LT(place("Planes"), place("Markers"));
}

// The planes of one laboratory leave one after the other, those of another at once.
TEST(PlaneTest, TwoPlanesOfOneLaboratoryNeverTakeOffTogether) {
  MapGame game;
  MapGame::AddRoute("Urals", "Siberia");
  MapGame::AddRoute("Urals", "Central Asia");
  MapGame::AddRoute("Andes", "Amazonia");
  game.Frame();
  const auto flying = [&] {
    return std::ranges::count_if(game.Map().GetAllBelow<game::UIPathPlaneSpawner>(),
                                 [](const auto* spawner) { return !spawner->Owner().Children().empty(); });
  };
  // One plane from the Urals and one from the Andes. The second Urals route has to wait: its plane
  // is still missing after a second and there two seconds later.
  EXPECT_EQ(flying(), 2);
  game.Wait(1);
  EXPECT_EQ(flying(), 2);
  game.Wait(2);
  EXPECT_EQ(flying(), 3);
}

TEST(PlaneTest, ARefreshReplacesTheFlightWithOneFromTheNewStart) {
  MapGame game;
  MapGame::AddRoute("Urals", "Siberia");
  auto& spawner = game.Find<game::UIPathPlaneSpawner>();
  spawner.start = &MapGame::RegionNamed("Andes").node.visualAnchor;
  spawner.Refresh();
  // Exactly one child: the flight from the old start is taken away, not joined by another.
  ASSERT_EQ(spawner.Owner().Children().size(), 1);
  EXPECT_TRUE(Near(spawner.Owner().Children().front()->WorldPosition(), MapGame::AnchorOf("Andes")));
}

}  // namespace
}  // namespace tests
