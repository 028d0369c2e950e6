/*
 * Checks what laboratories, routes and their changes cost, first through the pricing functions and
 * then by comparing each invoice with the money that the action moves. The fixture sets its own
 * costs and factors, so the expected sums follow from the numbers in its constructor.
 */
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Region.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

struct PricesTest : WorldScene {
  PricesTest() {
    shared.routeBaseCost.Set(4000);
    shared.routeCostPerNode.Set(1000);
    shared.routeCostMultiplier.Set(1.25F);
    shared.buildingCostMult.Set(1.5F);
    shared.labRefund.Set(0.3F);
    shared.routeRefund.Set(0.5F);
  }
};

TEST_F(PricesTest, ARoutePaysItsBaseAndEachHopTimesTheRouteFactor) {
  // One hop costs (4000 + 1000) * 1.25 = 6250 and two hops (4000 + 2000) * 1.25 = 7500. The least
  // price is that of a single hop.
  EXPECT_EQ(RoutePrice(shared, Path({"Andes", "Amazonia"})), 6250);
  EXPECT_EQ(RoutePrice(shared, Path({"Andes", "Mesoamerica", "West Coast"})), 7500);
  EXPECT_EQ(LeastRoutePrice(shared, At("Andes")), 6250);
}

TEST_F(PricesTest, ANewPathPaysForEachHopAddedAndGivesBackHalfOfEachHopSaved) {
  BuildLab("Andes");
  const Route& shorter = BuildRoute({"Andes", "Amazonia"});
  const Route& longer = BuildRoute({"Andes", "Mesoamerica", "West Coast"});
  // The added hop costs a plain 1000, without the route factor. Going back saves one hop and
  // returns 1000 * 0.5, so the price is negative, and a path of equal length costs nothing.
  EXPECT_EQ(ReroutingPrice(shared, shorter, longer.NodeList()), 1000);
  EXPECT_EQ(ReroutingPrice(shared, longer, shorter.NodeList()), -500);
  EXPECT_EQ(ReroutingPrice(shared, longer, Path({"Andes", "Amazonia", "Southern Cone"})), 0);
}

// What each action does to the money is the total of the invoice that its dialog shows beforehand.
TEST_F(PricesTest, EachActionMovesTheMoneyByTheTotalOfItsInvoice) {
  BuildLab("Siberia");
  // The rows form a sequence, and each starts from the state the one before it left. Buying sets
  // this pointer, rerouting replaces it, and after the removal it is not used again.
  Route* route = nullptr;
  const struct {
    const char* action;
    std::function<Invoice()> invoice;
    std::function<void()> act;
  } actions[] = {
      {"laboratory", [&] { return LaboratoryInvoice(shared, At("Andes")); },
       [&] { BuyLaboratory(shared, At("Andes")); }},
      {"upgrade", [&] { return LabUpgradeInvoice(At("Andes")); }, [&] { At("Andes").UpgradeLab(); }},
      {"route",
       [&] {
         return RouteInvoice(shared, Path({"Andes", "Amazonia"}));
       },
       [&] {
         route = &BuyRoute(shared, Path({"Andes", "Amazonia"}));
       }},
      {"rerouting",
       [&] {
         return ReroutingInvoice(shared, *route, Path({"Andes", "Mesoamerica", "West Coast"}));
       },
       [&] {
         route = &BuyRerouting(shared, *route, Path({"Andes", "Mesoamerica", "West Coast"}));
       }},
      {"route removal", [&] { return RouteRemovalInvoice(shared, *route); },
       [&] { route->Lab()->RemoveRoute(*route, true); }},
      {"laboratory removal",
       [&] {
         // The removal needs a route to refund. It is built while the invoice is drawn up, before
         // the balance is read, so its cost does not count as part of the action.
         BuildRoute({"Andes", "Amazonia"});
         return LaboratoryRemovalInvoice(shared, At("Andes"));
       },
       [&] { At("Andes").RemoveLaboratory(true); }},
  };
  for (const auto& [action, invoice, act] : actions) {
    SCOPED_TRACE(action);
    const Invoice bill = invoice();
    const float before = shared.currentMoney.Value();
    act();
    // An action that moved no money would pass the comparison below without proving anything.
    EXPECT_NE(bill.MoneyMoved(), 0);
    EXPECT_FLOAT_EQ(shared.currentMoney.Value() - before, bill.MoneyMoved());
  }
}

}  // namespace
}  // namespace game
