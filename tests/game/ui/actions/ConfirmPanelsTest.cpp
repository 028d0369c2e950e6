/*
 * Opens the confirmation panels of a running game and compares the bill they show with what
 * confirming does to the money. The fixture buys a laboratory and a route, selects the
 * laboratory's region and starts the game. Tests then open a panel, read its texts through BillOf
 * and tap an answer. Panels work on the selected region and on shared values, so the selection and
 * the prices have to be set before a panel is opened.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/app/LanguageManager.hpp"
#include "game/state/Figures.hpp"
#include "game/ui/actions/DestroyRoutePanelUI.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

// A running game with a laboratory in Central Africa, which is selected, and a route to East Africa.
class ConfirmPanelsInPlay : public testing::Test {
 protected:
  ConfirmPanelsInPlay() {
    BuyLaboratory(shared, home);
    BuyRoute(shared, {&home.node, &market.node});
    home.SelectRegion();
    shared.forcePlay.Raise();
  }

  void Open(std::string_view panel) {
    game.Top().Find(panel)->SetActive(true);
    game.Wait(1);
  }

  // Collects the texts under the panel's Contents in the order in which GetAllBelow returns them.
  // Captions and figures alternate, so figures have odd indices and the last text is the total.
  std::vector<std::string> BillOf(std::string_view panel) {
    std::vector<std::string> texts;
    for (const engine::Text* text : game.Top().Find(panel)->Find("Contents")->GetAllBelow<engine::Text>()) {
      texts.push_back(text->Value());
    }
    return texts;
  }

  tests::TestGame game;
  Shared& shared = game.Shared();
  Region& home = *GameManager::FindRegionByName("Central Africa");
  Region& market = *GameManager::FindRegionByName("East Africa");
};

TEST_F(ConfirmPanelsInPlay, APanelStopsTheGameUntilEitherAnswer) {
  shared.labCount.Set(2);
  // The Cancel round comes first and leaves the laboratory in place. In the Confirm round the
  // upgrade must come before the laboratory is destroyed, and the last panel then adds a new one.
  for (const char* answer : {"Cancel", "Confirm"}) {
    for (const char* panel :
         {"Upgrade Laboratory Panel", "Destroy Laboratory Panel", "Add Laboratory Panel"}) {
      SCOPED_TRACE(panel);
      Open(panel);
      EXPECT_TRUE(shared.paused.Value());
      game.Tap(answer);
      EXPECT_FALSE(shared.paused.Value());
      EXPECT_TRUE(game.CanTap("Pause"));
    }
  }
}

TEST_F(ConfirmPanelsInPlay, EachFigureStandsBesideItsCaptionAndTheTotalIsWhatChangesHands) {
  shared.routeBaseCost.Set(4000);
  shared.routeCostPerNode.Set(1000);
  shared.labRefund.Set(0.3F);
  shared.routeRefund.Set(0.5F);
  // The two-node route is worth 4000 + 1000 = 5000, and half of that is the 2500 added here to 30%
  // of the laboratory's cost.
  const float refund = shared.labCost.Initial() * 0.3F + 2500;
  const Figures english(core::Culture::EnglishUS());

  Open("Destroy Laboratory Panel");
  const std::vector<std::string> expected{"Region",
                                          "Central Africa",
                                          "Laboratory's book value",
                                          english.Money(shared.labCost.Initial()),
                                          "Share recovered",
                                          "30%",
                                          "Its routes' book value",
                                          "5,000$",
                                          "Share recovered",
                                          "50%",
                                          "You get back",
                                          english.Money(refund)};
  EXPECT_EQ(BillOf("Destroy Laboratory Panel"), expected);

  // From a balance of zero, the money after confirming is the refund itself.
  shared.currentMoney.Set(0);
  shared.paused.Force(true);
  game.Tap("Confirm");
  EXPECT_FLOAT_EQ(shared.currentMoney.Value(), refund);
}

TEST_F(ConfirmPanelsInPlay, FiguresAreWrittenAsTheLanguageBeingPlayedWritesThem) {
  shared.routeBaseCost.Set(4000);
  shared.routeCostPerNode.Set(1000);
  // An eighth gives 12.5%, a share with a decimal place, so that the decimal separator is tested
  // as well as the one for thousands.
  shared.routeRefund.Set(0.125F);
  using enum LanguageManager::Language;
  for (const auto& [language, value, share] :
       {std::tuple{ENGLISH, "5,000$", "12.5%"}, {SPANISH, "5.000$", "12,5%"}, {CATALAN, "5.000$", "12,5%"}}) {
    game.Find<LanguageManager>().SetLanguage(static_cast<int>(language));
    Open("Destroy Laboratory Panel");
    const std::vector<std::string> bill = BillOf("Destroy Laboratory Panel");
    // Index 7 is the book value of the routes and index 9 the share recovered from them, as in the
    // full bill of the test above.
    EXPECT_EQ(bill.at(7), value);
    EXPECT_EQ(bill.at(9), share);
    game.Tap("Cancel");
  }
}

// Each bill, opened as the player opens it, against what confirming it does to the money.
TEST_F(ConfirmPanelsInPlay, EveryBillsTotalIsWhatConfirmingItMovesTheMoneyBy) {
  // Multipliers other than 1 make a total that leaves one of them out differ from the money that
  // moves.
  shared.buildingCostMult.Set(1.5F);
  shared.routeCostMultiplier.Set(1.25F);
  shared.labRefund.Set(0.3F);
  shared.routeRefund.Set(0.5F);
  shared.enableRerouting.Set(true);
  Region& gulf = *GameManager::FindRegionByName("Gulf Region");
  const Figures english(core::Culture::EnglishUS());
  // The order matters, because confirming one bill prepares the game for the next. The added route
  // ends in the Gulf Region, where the reroute looks it up. One route is then destroyed by itself
  // and the other goes with the laboratory, which leaves the region free for the last panel.
  const struct {
    const char* panel;
    std::function<void()> open;
  } bills[] = {
      {"Upgrade Laboratory Panel", [&] { Open("Upgrade Laboratory Panel"); }},
      {"Add Route Panel",
       [&] {
         shared.openRouteCanvas.Raise();
         game.Wait(1);
         game.Tap("East Africa");
         game.Tap("Gulf Region");
         game.Tap("Confirm Route");
       }},
      {"Reroute Panel",
       [&] {
         // The route to change has to be set before the canvas opens. The two undos take back the
         // Gulf Region and East Africa, so that West Africa is joined directly to the origin.
         shared.reroutingRoute.Set(LabGroupRegistrar::GetIncomingRoute(gulf));
         shared.openRouteCanvas.Raise();
         game.Wait(1);
         game.Tap("Undo");
         game.Tap("Undo");
         game.Tap("West Africa");
         game.Tap("Confirm Route");
       }},
      {"Destroy Route Panel", [&] { game.Find<DestroyRoutePanelUI>().OpenPanel(); }},
      {"Destroy Laboratory Panel",
       [&] {
         home.SelectRegion();
         Open("Destroy Laboratory Panel");
       }},
      {"Add Laboratory Panel", [&] { Open("Add Laboratory Panel"); }},
  };
  for (const auto& [panel, open] : bills) {
    SCOPED_TRACE(panel);
    open();
    game.Wait(1);
    const std::vector<std::string> bill = BillOf(panel);
    const float before = shared.currentMoney.Value();
    shared.paused.Force(true);  // No day's takings on top.
    game.Tap("Confirm");
    const float moved = shared.currentMoney.Value() - before;
    EXPECT_NE(moved, 0);
    // The bill shows its total without a sign, and the caption before it gives the direction.
    // Under "You get back" the balance rises by the total; under another caption it falls, so the
    // movement is negated before it is formatted.
    EXPECT_EQ(bill.back(), english.Money(bill.end()[-2] == "You get back" ? moved : -moved));
  }
  // Two routes existed, the fixture's and the added one; one left by its own panel and one with
  // the laboratory. The laboratory count went from 1 to 0 and back to 1.
  EXPECT_EQ(shared.routeCount.Value(), 0);
  EXPECT_EQ(shared.labCount.Value(), 1);
}

TEST_F(ConfirmPanelsInPlay, AnUpgradeBeyondTheCostTableHasNoPriceAndCannotBeConfirmed) {
  // One level lies below the cost table and one far above it. Both must give an empty total and
  // still let the panel be cancelled.
  for (const int level : {-1, 1000}) {
    home.regionLab->upgradeLevel = level;
    Open("Upgrade Laboratory Panel");
    EXPECT_EQ(BillOf("Upgrade Laboratory Panel").back(), "");
    EXPECT_FALSE(game.CanTap("Confirm"));
    game.Tap("Cancel");
  }
}

TEST_F(ConfirmPanelsInPlay, ARouteIntoARegionWithALaboratoryIsRemovedByItsOwner) {
  Region& neighbour = *GameManager::FindRegionByName("North Africa");
  BuyLaboratory(shared, neighbour);
  BuyRoute(shared, {&neighbour.node, &home.node});

  // The selected home region is the end of the neighbour's route and the start of its own. The
  // panel must take the incoming one, so the neighbour drops to 0 routes and home keeps 1.
  game.Find<DestroyRoutePanelUI>().OpenPanel();
  game.Tap("Confirm");
  EXPECT_EQ(neighbour.regionLab->RouteCount(), 0);
  EXPECT_EQ(home.regionLab->RouteCount(), 1);
}

}  // namespace
}  // namespace game
