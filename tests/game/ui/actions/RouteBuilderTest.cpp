/*
 * Builds routes by tapping regions on the map and checks the resulting path and which controls
 * respond. StartAt provides the origin's laboratory, selects the region and opens the route
 * canvas; taps then extend the path or take it back. Path reads the nodes from the builder,
 * including seas that were never tapped. A route has to be cancelled, or undone past its origin,
 * before the next one is started.
 */
#include <gtest/gtest.h>

#include "game/ui/actions/RouteBuilderUI.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

using Names = std::vector<std::string>;

class RouteBuilder : public testing::Test {
 protected:
  static Region& Named(std::string_view name) { return *GameManager::FindRegionByName(name); }

  void StartAt(std::string_view origin) {
    // Loops come back to the same origin, so a laboratory is bought just the first time. Selection
    // comes before the canvas event because the route begins at the selected region.
    if (!Named(origin).regionLab) {
      BuyLaboratory(shared, Named(origin));
    }
    Named(origin).SelectRegion();
    shared.openRouteCanvas.Raise();
    game.Wait(1);
  }

  void Tap(const Names& names) {
    for (const std::string& name : names) {
      game.Tap(name);
    }
  }

  Names Path() const {
    Names names;
    for (const Node* node : builder.NewRouteNodes()) {
      names.push_back(node->Owner().name);
    }
    return names;
  }

  tests::TestGame game;
  Shared& shared = game.Shared();
  RouteBuilderUI& builder = game.Find<RouteBuilderUI>();
};

TEST_F(RouteBuilder, ASeaHopTakesTheShortestWayAndPassesEachSeaOnce) {
  // Undo removes one node, not a whole hop. After Amazonia it leaves West Africa and Saint Paul
  // Rocks, so the next hop sets out from that sea: Southern Cone is reached through the South
  // Atlantic without passing Saint Paul Rocks again.
  const struct {
    Names taps;
    Names path;
  } cases[] = {
      {{"Amazonia"}, {"West Africa", "Saint Paul Rocks", "Amazonia"}},
      {{"South Asia"}, {"West Africa", "South Atlantic", "Arabian Sea", "South Asia"}},
      {{"Amazonia", "Undo", "Southern Cone"},
       {"West Africa", "Saint Paul Rocks", "South Atlantic", "Southern Cone"}},
      {{"Amazonia", "Undo", "South Asia"}, {"West Africa", "Saint Paul Rocks", "Arabian Sea", "South Asia"}},
      // Not by the first sea that West Africa lists, but by the one on the way.
      {{"Great North"}, {"West Africa", "North Atlantic", "Great North"}},
  };
  shared.seaRoutesEnabled.Set(true);
  for (const auto& [taps, path] : cases) {
    StartAt("West Africa");
    Tap(taps);
    EXPECT_EQ(Path(), path);
    game.Tap("Cancel Route");
  }
}

TEST_F(RouteBuilder, ASuppliedRegionCanBeConfirmedOnlyAfterAnUndoAndNeverTwiceFromOneLaboratory) {
  BuyLaboratory(shared, Named("North Africa"));
  BuyLaboratory(shared, Named("Central Africa"));
  BuyRoute(shared, {&Named("Central Africa").node, &Named("East Africa").node});
  // North Africa has its own laboratory, so it is refused as a fresh destination but accepted once
  // an undo has made it the end again. East Africa is already supplied from this origin and stays
  // refused even then. With West Africa undone, the path is just its origin and there is nothing
  // to confirm.
  const struct {
    Names taps;
    bool confirmable;
  } cases[] = {
      {{"West Africa"}, true},   {{"West Africa", "Undo"}, false},
      {{"North Africa"}, false}, {{"North Africa", "Gulf Region", "Undo"}, true},
      {{"East Africa"}, false},  {{"East Africa", "Gulf Region", "Undo"}, false},
  };
  for (const auto& [taps, confirmable] : cases) {
    StartAt("Central Africa");
    Tap(taps);
    EXPECT_EQ(game.CanTap("Confirm Route"), confirmable) << testing::PrintToString(taps);
    game.Tap("Cancel Route");
  }
}

TEST_F(RouteBuilder, ARouteTutorialAcceptsOnlyItsDestinationAndLetsGoWhenItStops) {
  std::string tutorial = "Tutorial Route";
  // The callback refers to the local string, so assigning to it below switches the running
  // tutorial while the route is open.
  builder.runningTutorial = [&] { return tutorial; };
  shared.seaRoutesEnabled.Set(true);
  StartAt("Central Africa");
  EXPECT_FALSE(game.CanTap("Undo"));
  EXPECT_FALSE(game.CanTap("Cancel Route"));

  Tap({"East Africa"});
  EXPECT_FALSE(game.CanTap("Confirm Route"));
  // Undoing Indochina leaves the path ending on a sea node, which cannot be confirmed.
  Tap({"Indochina", "Undo"});
  EXPECT_FALSE(game.CanTap("Confirm Route")) << "at sea";
  Tap({"Gulf Region"});
  EXPECT_TRUE(game.CanTap("Confirm Route"));

  tutorial = "Tutorial Reroute 3";
  // Three undos remove the Gulf Region, the sea and East Africa, leaving the origin alone.
  Tap({"Undo", "Undo", "Undo", "West Africa"});
  EXPECT_TRUE(game.CanTap("Confirm Route"));
  Tap({"Undo"});

  tutorial.clear();
  // One frame lets the builder notice that the tutorial has ended. Undo at the origin, refused
  // during the tutorial, then closes the builder.
  game.Frame();
  Tap({"Undo"});
  EXPECT_FALSE(builder.IsActive());
}

TEST_F(RouteBuilder, FromEveryRegionTheControlsAndAllThatIsOfferedCanBeTapped) {
  shared.seaRoutesEnabled.Set(true);
  for (const Region* origin : GameManager::GetAllRegions()) {
    SCOPED_TRACE(origin->RegionName());
    StartAt(origin->RegionName());
    const Names tappable = game.TappableNames();
    for (const Region* region : GameManager::GetAllRegions()) {
      EXPECT_EQ(std::ranges::count(tappable, region->RegionName()) > 0, builder.Offers(region->node))
          << region->RegionName();
    }
    const core::Rect controls = game.Top().Find("Path Controls")->WorldRect();
    // The negative inset widens the area by one unit on each side, which tolerates rounding at its
    // edges. The controls lie inside it exactly when the intersection equals the controls
    // themselves.
    const core::Rect betweenBars = game.Top().Find("Clear Of The Bars")->WorldRect().Inset(-1);
    EXPECT_EQ(controls.Intersection(betweenBars), controls);
    game.Tap("Undo");
  }
}

}  // namespace
}  // namespace game
