/*
 * Plays the region panel in a running game and checks what it offers for the selected region, what
 * it shows, and which laboratory or route its buttons act on. The helpers change the world either
 * through the interface, with taps and a confirmation, or directly through the purchase functions,
 * and the panel has to follow both. What can be tapped is asked apart from what is shown, since a
 * control may be visible and yet out of reach.
 */
#include <gtest/gtest.h>

#include "game/ui/region_panel/RegionPanelUI.hpp"
#include "game/ui/region_panel/StarText.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

class RegionPanelTest : public testing::Test {
 protected:
  // Puts the long tick far off and gives ample money and routes, so that a control is missing for
  // the reason under test and not for want of means.
  RegionPanelTest() {
    shared.longTickInterval.Set(100000);
    shared.currentMoney.Set(1000000);
    shared.maxRoutesPerLab.Set(5);
  }

  static Region& Named(std::string_view name) { return *GameManager::FindRegionByName(name); }

  // Selects the region directly, without a tap on the map, and leaves the panel half a second to
  // settle.
  void Select(std::string_view name) {
    Named(name).SelectRegion();
    game.Wait(0.5F);
  }

  void BuildFirstLab(std::string_view name) {
    Select(name);
    game.Tap("Build Laboratory");
    game.Tap("Confirm");
  }

  // Buys the route without the route builder, so the panel has to notice a change it did not make.
  Route& Connect(std::string_view from, std::string_view to) {
    return BuyRoute(shared, {&Named(from).node, &Named(to).node});
  }

  // Which of the sections' leading controls can be touched.
  std::string Offered() {
    // Lets the latest changes reach the panel before its controls are tried.
    game.Frame();
    std::string offered;
    for (const char* name : {"Build Laboratory", "Remove Laboratory", "Remove Route"}) {
      offered += game.CanTap(name) ? std::string(name) + ";" : "";
    }
    return offered;
  }

  tests::TestGame game;
  Shared& shared = game.Shared();
};

TEST_F(RegionPanelTest, OffersWhatCanBeDoneInARegionOrSaysWhyNothingCan) {
  // This uses up the only laboratory allowed at first, which is why Andes has none to spare until
  // the limit is raised to 2.
  BuildFirstLab("Amazonia");
  game.Tap("Pause");
  EXPECT_EQ(Offered(), "Remove Laboratory;");

  Select("Andes");
  EXPECT_EQ(Offered(), "");
  EXPECT_TRUE(game.Sees("No laboratory to spare"));

  shared.maxLabs.Set(2);
  EXPECT_EQ(Offered(), "Build Laboratory;");

  Connect("Amazonia", "Andes");
  EXPECT_EQ(Offered(), "Remove Route;");
  EXPECT_TRUE(game.Sees("From Amazonia"));

  Named("Siberia").AddLocaLab();
  Select("Siberia");
  EXPECT_EQ(Offered(), "");
  EXPECT_TRUE(game.Sees("Local laboratory"));
}

TEST_F(RegionPanelTest, ShowsSupplyAndPresenceWhilePausedBetweenTicks) {
  BuildFirstLab("Amazonia");
  Connect("Amazonia", "Andes");
  // The ticks come before the pause, so there is supply and production to show. Afterwards no tick
  // helps: the panel has to fill in its stars when a region is selected.
  game.Ticks(2);
  game.Tap("Pause");

  // A route's row leads to its destination, so the selection moves to Andes; the next button leads
  // back to the laboratory that supplies it.
  game.Tap("Show Route 1");
  auto& panel = game.Find<RegionPanelUI>();
  EXPECT_EQ(shared.selectedRegion.Value(), &Named("Andes"));
  EXPECT_EQ(tests::StarText(*panel.Owner().Find("Supply Stars")), "*ooo");
  EXPECT_EQ(panel.GetRegionBiomeSprite(Named("Andes")).Name(), "biome_alpine_lab");

  game.Tap("Show Laboratory");
  EXPECT_EQ(tests::StarText(*panel.Owner().Find("Production Stars")), "*##");
}

TEST_F(RegionPanelTest, ALaboratoryAtItsLimitsOffersNoMore) {
  shared.maxRoutesPerLab.Set(1);
  shared.maxLabProduction.Set(1);
  BuildFirstLab("Amazonia");
  game.Tap("Pause");
  game.Tap("Upgrade Laboratory");
  // The first tap only asks; production stays at 0.5 until the upgrade is confirmed.
  EXPECT_EQ(Named("Amazonia").LocalProduction(), 0.5F);
  game.Tap("Confirm");
  Connect("Amazonia", "Andes");
  game.Wait(0.5F);

  EXPECT_TRUE(game.Sees("Routes 1/1"));
  EXPECT_FALSE(game.CanTap("Upgrade Laboratory"));
  EXPECT_FALSE(game.CanTap("Add Route"));

  // Being at its limits takes away only what would add to the laboratory; it can still be paused
  // and resumed.
  game.Tap("Pause Laboratory");
  EXPECT_TRUE(Named("Amazonia").regionLab->ProductionPaused());
  game.Tap("Resume Laboratory");
  EXPECT_FALSE(Named("Amazonia").regionLab->ProductionPaused());
}

TEST_F(RegionPanelTest, ARowActsOnItsOwnRouteWhereTwoShareADestination) {
  BuildFirstLab("Mesoamerica");
  game.Tap("Pause");
  // Held as a Ref because the test later asks whether each route still exists: the Ref to a
  // removed route tests false.
  const Ref<Route> other = &Connect("Mesoamerica", "Andes");
  BuyLaboratory(shared, Named("Amazonia"));
  const Ref<Route> first = &Connect("Amazonia", "Andes");
  const Ref<Route> second = &Connect("Amazonia", "Southern Cone");
  Select("Amazonia");

  game.Tap("Pause Route 1");
  // Row 1 has to mean the first route of the selected laboratory. Finding it by its destination
  // could hit the route from Mesoamerica, which also ends in Andes.
  EXPECT_TRUE(first->Paused() && !other->Paused() && !second->Paused());

  game.Tap("Remove Route 1");
  EXPECT_TRUE(first);
  game.Tap("Confirm");
  game.Wait(0.5F);
  EXPECT_TRUE(!first && other && second);
  EXPECT_FALSE(game.Sees("To Andes"));
  // The rows are numbered afresh after the removal, so the route to Southern Cone is now row 1,
  // and it is the one that rerouting picks below.
  EXPECT_TRUE(game.CanTap("Pause Route 1"));

  EXPECT_FALSE(game.CanTap("Reroute 1"));
  shared.enableRerouting.Set(true);
  game.Tap("Reroute 1");
  EXPECT_EQ(shared.reroutingRoute.Value(), second);
}

TEST_F(RegionPanelTest, FoldsAwayAndComesBackButNotUnderTheRouteBuilder) {
  EXPECT_FALSE(game.CanTap("Fold Panel"));
  BuildFirstLab("Amazonia");
  game.Tap("Fold Panel");
  // Folding takes every control out of reach except the tab itself, which the next tap uses to
  // bring the panel back.
  EXPECT_EQ(Offered(), "");
  game.Wait(0.5F);
  game.Tap("Fold Panel");

  game.Tap("Add Route");
  EXPECT_TRUE(game.Find<RegionPanelUI>().IsHidden());
  EXPECT_FALSE(game.CanTap("Add Route"));
  EXPECT_FALSE(game.CanTap("Fold Panel"));

  // Stands in for the route builder handing the screen back; the panel returns with the region
  // still selected.
  shared.openRegionCanvas.Raise(true);
  game.Wait(0.5F);
  EXPECT_EQ(Offered(), "Remove Laboratory;");

  shared.selectedRegion.Set(nullptr);
  EXPECT_EQ(Offered(), "");
  EXPECT_FALSE(game.CanTap("Fold Panel"));
}

// The end of a route being drawn is shown beside its bill as it is, but only to be read: nothing in it can be
// touched, and the rail keeps no empty place for the fold tab.
TEST_F(RegionPanelTest, ShowsTheEndOfARouteBeingDrawnAsItIsButOnlyToBeRead) {
  // Leaves a laboratory to spare, so that Andes has a build button at all and only the reading
  // view can keep it from being touched.
  shared.maxLabs.Set(2);
  BuildFirstLab("Amazonia");
  game.Tap("Pause");
  game.Tap("Add Route");
  game.Tap("Andes");
  game.Tap("Confirm Route");
  game.Wait(0.5F);
  EXPECT_TRUE(game.Sees("Andes"));
  EXPECT_TRUE(game.Top().Find("Build Laboratory")->IsShown());
  EXPECT_FALSE(game.CanTap("Build Laboratory"));
  EXPECT_FALSE(game.Top().Find("Room for Tab")->IsShown());

  game.Tap("Cancel");
  // Once the drawing is cancelled and Andes selected in the usual way, the same button can be
  // touched: the block belonged to the view and not to the region.
  shared.openRegionCanvas.Raise(true);
  Select("Andes");
  EXPECT_TRUE(game.CanTap("Build Laboratory"));
}

}  // namespace
}  // namespace game
