/*
 * Plays through the upgrade screen as a player would, with taps, relaunches and raised events, and
 * compares the tiles with the shared state. Slots on the production tab and cells of the
 * management grid are bought alike through Buy, but a revert gives back the cells alone. The
 * fixture's helpers tell offered tiles from owned ones and bring a saved game back with Continue.
 * Later tests cover the details shown for a choice, saved records, trait progress and the layout
 * of the grid.
 */
#include <gtest/gtest.h>

#include "game/state/Personality.hpp"
#include "game/state/SceneIndex.hpp"
#include "game/ui/upgrades/UpgradeGrid.hpp"
#include "game/ui/upgrades/UpgradeSlotUI.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

struct UpgradeScreenTest : testing::Test {
  void Buy(std::string_view upgrade) {
    game.Tap(upgrade);
    game.Tap("Buy");
  }

  Object& Named(std::string_view name) { return *game.Top().Find(name); }
  // An offered tile is active and not yet owned; one that is still locked is inactive, so it
  // counts as neither.
  bool IsOffered(std::string_view name) { return Named(name).IsActive() && !IsOwned(name); }
  bool IsOwned(std::string_view name) { return Named(name).Get<UpgradeTile>()->ShowsOwned(); }

  // Leaves 4 of 12 mobster tokens, and the screen open.
  void BuyASlotAndTwoCells() {
    game.Shared().affinityMobster.Set(12);
    game.Tap("Upgrades");
    Buy("production_1");
    game.Tap("Management Tab");
    Buy("lab_refund_1");
    Buy("lab_refund_2");
  }

  // A test that needs the shared state afterwards asks the game for it again instead of keeping a
  // reference across the relaunch.
  void Continue() {
    game.Relaunch();
    game.Tap("Continue");
    game.Wait(1);
  }

  tests::TestGame game;
};

TEST_F(UpgradeScreenTest, AContinuedGameGoesOnFromWhatWasBought) {
  BuyASlotAndTwoCells();
  Continue();
  EXPECT_TRUE(IsOwned("production_1"));
  EXPECT_TRUE(IsOwned("lab_refund_2"));
  // production_2 has not been bought yet, so the slot after it must stay closed.
  EXPECT_FALSE(IsOffered("production_3"));

  game.Tap("Upgrades");
  game.Tap("production_1");
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("Buy"));
  EXPECT_EQ(game.Shared().selectedUpgrade.Value()->img.Name(), "upgrade_production_1");
  Buy("production_2");
  game.Tap("Management Tab");
  Buy("lab_refund_3");
  // Both values need the purchases from before the relaunch as well as the ones just made.
  EXPECT_EQ(game.Shared().maxLabProduction.Value(), 3);
  EXPECT_EQ(game.Shared().labRefund.Value(), 0.8F);
}

TEST_F(UpgradeScreenTest, TheGridRevertsOnceWithoutHavingBeenOpenedSinceALoad) {
  BuyASlotAndTwoCells();
  Continue();
  // The first revert comes before the second load and the other after it, both without opening the
  // screen in between. The two cells cost 8 tokens, so one refund brings 4 back to 12, and paying
  // it twice would give 20.
  game.Shared().respecUpgrades.Raise();
  Continue();
  Shared& shared = game.Shared();
  shared.respecUpgrades.Raise();

  EXPECT_EQ(shared.affinityMobster.Value(), 12);
  EXPECT_EQ(shared.affinitySchemer.Value(), 0);
  EXPECT_EQ(shared.labRefund.Value(), shared.labRefund.Initial());
  EXPECT_TRUE(IsOffered("lab_refund_1"));
  EXPECT_FALSE(Named("lab_refund_2").IsActive());
  // The slot stays owned because the revert concerns the grid, and the count stays at 3 because it
  // tells how many purchases were made, not how many are still held.
  EXPECT_TRUE(IsOwned("production_1"));
  EXPECT_EQ(shared.upgradesPurchasedCount.Value(), 3);
}

TEST_F(UpgradeScreenTest, ANewGameInheritsNoUpgradesAndNoTraits) {
  BuyASlotAndTwoCells();
  // This loads the gameplay scene directly instead of continuing, so it starts a new game. The
  // revert that follows must find nothing to refund.
  game.Runtime().tree.LoadScene(scene_index::gameplay);
  game.Wait(1);
  Shared& shared = game.Shared();
  shared.respecUpgrades.Raise();

  EXPECT_EQ(shared.affinityMobster.Value(), 0);
  EXPECT_EQ(shared.eventMoneyProfitMult.Value(), 1);
  EXPECT_TRUE(IsOffered("production_1"));
  EXPECT_TRUE(IsOffered("lab_refund_1"));
  EXPECT_FALSE(Named("lab_refund_2").IsActive());
}

TEST_F(UpgradeScreenTest, ACellThatARevertLockedIsNoLongerForSale) {
  BuyASlotAndTwoCells();
  // The cell is chosen while it can be bought and stays chosen behind the closed screen. The
  // revert then takes away the cell before it, so reopening must not offer a purchase on the old
  // terms.
  game.Tap("lab_refund_3");
  game.Tap("Close Upgrades");
  game.Shared().respecUpgrades.Raise();
  game.Tap("Open Management");
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("Buy"));
}

TEST_F(UpgradeScreenTest, TheDebtWarningIsForMoneyAsItStandsNow) {
  constexpr std::string_view warning = "This will put you in debt";
  game.Tap("Upgrades");
  game.Tap("sea");
  game.Tap("Close Upgrades");
  // The money changes while the screen is closed, so the warning must be worked out again on
  // opening and not kept from the time of the choice.
  game.Shared().currentMoney.Set(-1);
  game.Tap("Upgrades");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("$4,000"));
  EXPECT_TRUE(game.Sees(warning));

  game.Tap("Management Tab");
  game.Tap("local_1");
  EXPECT_FALSE(game.Sees(warning));
  // A cell of the grid is paid for in tokens, so its price must not carry a dollar sign or a
  // warning about debt.
  EXPECT_FALSE(game.Sees("$6"));
}

TEST_F(UpgradeScreenTest, TheManagementTabKeepsNothingChosenOnTheProductionTab) {
  game.Tap("Upgrades");
  game.Tap("production_1");
  game.Wait(1);
  // This has to hold first, or the checks below would pass on a screen that showed no details at
  // all.
  ASSERT_TRUE(game.Sees("A Second Bathtub"));
  game.Tap("Management Tab");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("A Second Bathtub"));
  EXPECT_FALSE(game.Sees("30,000"));
  EXPECT_EQ(game.Shared().selectedUpgrade.Value(), nullptr);
}

TEST_F(UpgradeScreenTest, TheManagementTabMarksOneChoiceAtATime) {
  const auto traitMarked = [this] { return Named("Schemer Trait 1").Find("Selection")->IsActive(); };
  game.Tap("Open Management");
  game.Tap("Schemer Trait 1");
  EXPECT_TRUE(traitMarked());

  game.Tap("local_1");
  game.Wait(1);
  ASSERT_TRUE(game.Sees("Cottage Industry"));
  EXPECT_FALSE(traitMarked());

  game.Tap("Schemer Trait 1");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("Cottage Industry"));
  // Traits are not upgrades, so choosing one has to empty the chosen upgrade as well as move the
  // mark.
  EXPECT_EQ(game.Shared().selectedUpgrade.Value(), nullptr);
  EXPECT_TRUE(traitMarked());
}

TEST_F(UpgradeScreenTest, TheChairmansCardShowsThePatronInTheChosenPersonality) {
  game.Shared().selectedPatron.Set(3);
  game.Shared().selectedPersonality.Set(static_cast<int>(Personality::SCHEMER));
  game.Tap("Open Management");
  game.Wait(1);
  const auto pictures = Named("Chairman's Card").GetAllBelow<engine::Image>();
  // The test stops here on an empty list, since taking the last element of one is undefined.
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back()->picture.Name(), "2_1_schemer");
}

TEST_F(UpgradeScreenTest, ASlotTakesTheSavedRecordWithItsKeyOrItsTitle) {
  auto& slot = *Named("routes_2").Get<UpgradeSlotUI>();
  const UpgradeSlotSaveDTO own = slot.ToDTO();
  EXPECT_EQ(own.key, "005_routes_2");
  EXPECT_FALSE(own.unlocked);

  // Neither key nor title matches here, so the record is refused. The next one matches by key:
  // with false as the second argument the slot takes it in, but its tile does not yet show it as
  // owned. The third matches by title, and with true the tile changes and the slot after it opens.
  EXPECT_FALSE(slot.TryApply({"another", "Another", true, true}, true));
  EXPECT_TRUE(slot.TryApply({own.key, "Retitled", true, true}, false));
  EXPECT_TRUE(slot.ToDTO().obtained);
  EXPECT_FALSE(IsOwned("routes_2"));

  EXPECT_TRUE(slot.TryApply({"renamed", own.title, true, true}, true));
  EXPECT_TRUE(IsOwned("routes_2"));
  EXPECT_TRUE(IsOffered("routes_3"));
}

TEST_F(UpgradeScreenTest, ATraitFillsOverTheTokensSinceTheOneBefore) {
  game.Shared().affinitySchemer.Set(7);
  // The result is how far the mask's right edge lies along the node: for a node from 100 to 200
  // and a mask that ends at 150 it is 0.5.
  const auto uncovered = [this](std::string_view name) {
    const core::Rect node = Named(name).WorldRect();
    return (Named(name).Find("Mask")->WorldRect().max.x - node.min.x) / node.Width();
  };
  EXPECT_NEAR(uncovered("Schemer Trait 1"), 1, 0.001);
  // Seven tokens are halfway between the thresholds of the first and second trait. Measured from
  // zero, the share would come out above a half.
  EXPECT_NEAR(uncovered("Schemer Trait 2"), 0.5, 0.001);
  EXPECT_NEAR(uncovered("Schemer Trait 3"), 0, 0.001);
  EXPECT_NEAR(uncovered("Mobster Trait 1"), 0, 0.001);
}

TEST_F(UpgradeScreenTest, CellsLieWhereTheShapePutsThem) {
  using enum UpgradeGrid::GridShape;
  auto& grid = game.Find<UpgradeGrid>();
  grid.cellSize = {100, 100};
  grid.padding = 10;

  struct Case {
    UpgradeGrid::GridShape shape;
    GridCell cell;
    Vec2 position;
  };
  // Squares lie 100 + 10 apart, so cell 2, 3 is at 220, 330. Horizontal hexagons have columns 0.75
  // * 100 + 10 = 85 apart and rows 100 / 2 + 10 = 60 apart, and cell 1, 1 is moved back by half a
  // cell, to 60 - 50 = 10. Vertical ones swap the axes, so row 1 lies at 85 and starts at -50.
  const std::vector<Case> cases{
      {SQUARE, {2, 3}, {220, 330}},           {HORIZONTAL_HEXAGON, {0, 1}, {0, 60}},
      {HORIZONTAL_HEXAGON, {1, 1}, {85, 10}}, {HORIZONTAL_HEXAGON, {-1, 0}, {-85, 0}},
      {VERTICAL_HEXAGON, {1, 0}, {60, 0}},    {VERTICAL_HEXAGON, {0, 1}, {-50, 85}},
  };
  for (const auto& [shape, cell, position] : cases) {
    grid.gridShape = shape;
    EXPECT_EQ(grid.CoordinatesToGridPos(cell), position) << cell.x << ", " << cell.y;
  }
}

}  // namespace
}  // namespace game
