/*
 * Covers what happens to a region over time: severity and control as it ticks, securing and its
 * bonuses, laboratories built, upgraded and removed, cartels that spread, and sales. Most tests
 * set a region's fields by hand, run one or a few ticks and compare the result with sums worked
 * out in advance. Region tests tick a region directly or play the whole scene, while the selling
 * tests tick a laboratory alone, so that a region's own tick does not disturb the control they
 * measure.
 */
#include <set>

#include "game/world/CartelFaction.hpp"
#include "game/world/EventRegions.hpp"
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/SecuringBonus.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::SizeIs;

// Stands in for the particle display and writes down what it is asked to show. One callback serves
// both severities, and its flag tells police from cartel.
struct RecordedParticles final : RegionParticles {
  using RegionParticles::RegionParticles;

  void OnPoliceSeverityChange(Region& /*region*/, bool isPolice, bool hasIncreased) override {
    shown.push_back(std::string(isPolice ? "police" : "cartel") + (hasIncreased ? " up" : " down"));
  }
  void OnControlChange() override { shown.emplace_back("secured"); }

  std::vector<std::string> shown;
};

struct RegionTest : WorldScene {
  // Supply is set anew before the tick because a region ticked without it counts as unsupplied and
  // slips back.
  static void TickSupplied(Region& region, float supply = 1) {
    region.presence = true;
    region.supplyPerTick = supply;
    region.Tick();
  }
};

TEST_F(RegionTest, AnUnsuppliedRegionSlipsBackToItsFloors) {
  Region& andes = At("Andes");
  andes.control = 0.0025F;
  andes.policeSeverity = 0.5F;
  andes.cartelSeverity = 0.1F;
  Play(2);
  // Both values lose 0.001 per tick: control goes from 0.0025 to 0.0005 in two. A third step would
  // reach -0.0005, so it stops at 0.
  EXPECT_NEAR(andes.control, 0.0005F, tolerance);
  EXPECT_NEAR(andes.policeSeverity, 0.498F, tolerance);
  EXPECT_EQ(andes.cartelSeverity, andes.minCartelSeverity);
  Play(1);
  EXPECT_EQ(andes.control, 0);
}

TEST_F(RegionTest, ASchemersSurplusSlowsSeverityButNeverReversesIt) {
  Choose(Personality::SCHEMER);
  Region& andes = At("Andes");
  // The demand here is 2, so supplies of 1 and 2 leave no surplus and police severity rises by the
  // full 0.0014. One unit of surplus halves the rise to 0.0007. Three units would turn it negative
  // at that rate, and it is held at 0.
  for (const auto& [supply, share] : {std::pair{1.0F, 1.0F}, {2.0F, 1.0F}, {3.0F, 0.5F}, {5.0F, 0.0F}}) {
    andes.policeSeverity = 0.5F;
    TickSupplied(andes, supply);
    EXPECT_NEAR(andes.policeSeverity, 0.5F + share * 0.0014F, tolerance) << supply;
    EXPECT_EQ(andes.OverSupply(), supply > 2);
  }
}

TEST_F(RegionTest, CrossingABandIsShownOnceAndThePoliceComeFirst) {
  Region& siberia = At("Siberia");
  auto& particles = tree.Root().Add<RecordedParticles>();
  siberia.regionParticleSystem = &particles;
  // Police severity starts just under the edge of a band, and the supplied tick carries it across.
  // Setting it to 0.5 by hand between ticks is not a crossing, so no fall of the police is
  // expected, and the last tick must not repeat what was already shown.
  siberia.policeSeverity = 0.799F;
  siberia.cartelSeverity = 0.3495F;
  TickSupplied(siberia);
  siberia.policeSeverity = 0.5F;
  siberia.Tick();
  siberia.Tick();
  EXPECT_THAT(particles.shown, ElementsAre("police up", "cartel down"));
}

TEST_F(RegionTest, ARegionIsSecuredOnceAndThenLeftAloneByTicks) {
  Record(shared.regionSecured, "secured");
  Region& andes = At("Andes");
  andes.control = 0.999F;
  TickSupplied(andes);
  EXPECT_EQ(andes.control, 1);
  EXPECT_TRUE(andes.regionLocalLab);

  // Control is lowered by hand to show that a secured region is left as it is: it neither rises
  // with supply nor slips without it. Police severity of 0.1014 is a single step of 0.0014 above
  // 0.1, from the tick that secured the region.
  andes.control = 0.6F;
  TickSupplied(andes);
  Play(3);
  EXPECT_EQ(andes.control, 0.6F);
  EXPECT_NEAR(andes.policeSeverity, 0.1014F, tolerance);
  EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(RegionTest, AMobstersBonusCanBeSplitEveryWayAndIsNeverNegative) {
  Choose(Personality::MOBSTER);
  using Split = std::vector<float>;
  const auto splitsOf = [this](int tokens) {
    shared.mobsterAffinityGainOnControlled.Set(tokens);
    std::set<Split> splits;
    // The split is random, so many draws are collected in a set. Affinities are reset after each
    // draw, or the tokens would add up. Two tokens among three personalities can fall in six ways,
    // and the comparison fails if one is missing or a different one turns up.
    for (int draw = 0; draw < 100; ++draw) {
      PaySecuringBonus(shared, chance.gameplay);
      Split split;
      for (const Personality personality : allPersonalities) {
        split.push_back(AffinityOf(shared, personality).Value());
        AffinityOf(shared, personality).Reset();
      }
      splits.insert(split);
    }
    return splits;
  };
  EXPECT_EQ(splitsOf(2), (std::set<Split>{{2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}}));
  EXPECT_THAT(splitsOf(0), ElementsAre(Split{0, 0, 0}));
  EXPECT_THAT(splitsOf(-1), ElementsAre(Split{0, 0, 0}));
}

TEST_F(RegionTest, ASchemersBonusSetsBackTheCaptureOnceItHasBegun) {
  Choose(Personality::SCHEMER);
  // With notoriety at 1.2 the bonus works on the capture and leaves notoriety alone. The capture
  // has just 0.002 to lose and stops at 0.
  shared.notorietyProgress.Set(1.2F);
  shared.captureProgress.Set(0.002F);
  PaySecuringBonus(shared, chance.gameplay);
  EXPECT_EQ(shared.notorietyProgress.Value(), 1.2F);
  EXPECT_EQ(shared.captureProgress.Value(), 0);
}

TEST_F(RegionTest, UpgradesFollowTheCostTableAndStopAtItsEnds) {
  Laboratory& lab = BuildLab("Andes");
  shared.currentMoney.Set(0);
  // Attempts beyond the end of the table must neither charge nor raise production. The level of -1
  // set afterwards lies before its start, and that upgrade must do nothing either.
  for (int attempt = 0; attempt < 12; ++attempt) {
    At("Andes").UpgradeLab();
  }
  lab.upgradeLevel = -1;
  At("Andes").UpgradeLab();
  EXPECT_EQ(lab.baseProduction, 5);
  EXPECT_EQ(shared.currentMoney.Value(), -480000);
}

TEST_F(RegionTest, RemovingALaboratoryRefundsItWithItsRoutes) {
  BuildLab("Siberia");
  // The refund is 0.3 * 20000 = 6000 for the laboratory and 0.2 * 11500 = 2300 for routes of one
  // and two hops, 8300 in total. Money is set to zero after building, so the balance is the refund
  // alone.
  for (const auto& [refund, money] : {std::pair{true, 0.3F * 20000 + 0.2F * (5000 + 6500)}, {false, 0.0F}}) {
    BuildLab("Andes");
    BuildRoute({"Andes", "Amazonia"});
    BuildRoute({"Andes", "Mesoamerica", "West Coast"});
    shared.currentMoney.Set(0);
    At("Andes").RemoveLaboratory(refund);
    EXPECT_FLOAT_EQ(shared.currentMoney.Value(), money);
    EXPECT_EQ(LabPrice(shared), 20000);
    EXPECT_EQ(shared.routeCount.Value(), 0);
    EXPECT_EQ(At("Andes").supplyPerTick, 0);
    EXPECT_EQ(LabGroupRegistrar::GetGroupLab(At("Amazonia")), nullptr);
  }
}

TEST_F(RegionTest, ALaboratoryTakesThePlaceOfRoutesAndOfTheLocalLaboratory) {
  Laboratory& supplier = BuildLab("Andes");
  BuildRoute({"Andes", "Amazonia"});
  Region& amazonia = At("Amazonia");
  amazonia.control = 1;
  TickSupplied(amazonia);
  EXPECT_EQ(LabGroupRegistrar::GetGroupLab(amazonia), &supplier);

  shared.currentMoney.Set(0);
  // The factor is raised after the first laboratory was bought, so the second costs 20000 * 1.5 =
  // 30000.
  shared.buildingCostMult.Set(1.5F);
  Laboratory& own = BuildLab("Amazonia");
  EXPECT_EQ(shared.currentMoney.Value(), -30000);
  EXPECT_EQ(supplier.RouteCount(), 0);
  EXPECT_EQ(LabGroupRegistrar::GetGroupLab(amazonia), &own);
  EXPECT_FALSE(amazonia.regionLocalLab);

  amazonia.RemoveLaboratory(false);
  // Amazonia is still secured, so its local laboratory returns once the built one is gone.
  EXPECT_TRUE(amazonia.regionLocalLab);
}

TEST_F(RegionTest, EveryRegionIsNamedAndOpenToEventsUntilItsSceneEnds) {
  // Starting the scene again ends the one before. A region of the old scene that stayed registered
  // would appear here as an extra element.
  StartScene();
  EXPECT_THAT(EventRegions::All(), testing::UnorderedElementsAreArray(GameManager::GetAllRegions()));
  for (const Region* region : EventRegions::All()) {
    EXPECT_EQ(region->GetLocalizedName(), region->RegionName());
  }
}

TEST_F(RegionTest, ACartelSpreadsOverLandButNotOntoALocalLaboratory) {
  // A half-life of 0 makes the cartels spread on the first tick, so the outcome does not depend on
  // luck. Andes holds a local laboratory, which leaves Amazonia as the place the southern cartel
  // takes.
  shared.cartelExpansionHalfLife.Set(0);
  const auto startIn = [](Region & home) -> auto& {
    return home.Owner().Add<CartelFaction>(home.node);
  };
  const CartelFaction& australians = startIn(At("Australasia"));
  const CartelFaction& southerners = startIn(At("Southern Cone"));
  At("Andes").AddLocaLab();
  Play(1);
  EXPECT_EQ(southerners.OccupiedNodes(), Path({"Southern Cone", "Amazonia"}));
  EXPECT_EQ(australians.OccupiedNodes(), Path({"Australasia", "East Indies"}));
}

using SellingTest = WorldScene;

TEST_F(SellingTest, LaboratoriesAndRoutesUseTheirSurplusAlike) {
  struct Case {
    Personality personality;
    bool loyaltyMode;
    float money, control, loyalty;  // From one sale of 3 units against a demand of 1.
  };
  shared.controlGainPerStar.Set(0.01F);
  Laboratory& lab = BuildLab("Central Asia", 3);
  BuildRoute({"Central Asia", "Siberia"});
  // Two units of surplus at 0.01 each give 0.02, as control for Subterfuge or as loyalty in
  // loyalty mode, where the mobster also loses the extra 100. Money and loyalty are doubled below
  // because the home region and the route each make a sale; control is checked per region.
  for (const Case& row :
       {Case{Personality::MOBSTER, false, 200, 0, 0}, Case{Personality::SCHEMER, false, 100, 0, 0},
        Case{Personality::SUBTERFUGE, false, 100, 0.02F, 0}, Case{Personality::NONE, false, 100, 0, 0},
        Case{Personality::MOBSTER, true, 100, 0, 0.02F}}) {
    Choose(row.personality);
    shared.controlToLoyaltyMode.Set(row.loyaltyMode);
    shared.currentMoney.Set(0);
    shared.loyalty.Set(0);
    At("Central Asia").control = At("Siberia").control = 0;
    lab.Tick();
    EXPECT_EQ(shared.currentMoney.Value(), 2 * row.money);
    EXPECT_NEAR(shared.loyalty.Value(), 2 * row.loyalty, tolerance);
    EXPECT_NEAR(At("Central Asia").control, row.control, tolerance);
    EXPECT_NEAR(At("Siberia").control, row.control, tolerance);
  }
}

TEST_F(SellingTest, WhatIsIdleSellsNothingButStillPaysItsUpkeep) {
  struct Case {
    std::function<void(Laboratory&)> idle;
    float money;
    bool homePresent, destinationPresent;
  };
  // The starting balance exactly covers the month's upkeep, 450 for the laboratory and 600 for the
  // route, so what remains is the income from sales. A paused route leaves the 50 earned at home,
  // and a negative demand at home leaves the 50 from the route. Production pushed below zero sells
  // nothing but still counts as presence in both regions.
  const std::vector<Case> cases{
      {[](Laboratory& lab) { lab.SetProductionPaused(true); }, 0, false, false},
      {[](Laboratory& lab) { lab.GetRoute(0).SetPaused(true); }, 50, true, false},
      {[](Laboratory& lab) { lab.controlGainMode = true; }, 0, true, false},
      {[](Laboratory& lab) { lab.bonusProduction = -2; }, 0, true, true},
      {[](Laboratory& lab) { lab.region->localDemand = -0.5F; }, 50, true, true},
  };
  for (const Case& row : cases) {
    StartScene();
    shared.controlGainPerStar.Set(0.01F);
    Laboratory& lab = BuildLab("Andes");
    BuildRoute({"Andes", "Amazonia"});
    row.idle(lab);
    shared.currentMoney.Set(450 + 600);
    lab.Tick();
    shared.monthPassed.Raise();
    EXPECT_EQ(shared.currentMoney.Value(), row.money);
    EXPECT_EQ(At("Andes").presence, row.homePresent);
    EXPECT_EQ(At("Amazonia").presence, row.destinationPresent);
    EXPECT_NEAR(At("Andes").control, lab.controlGainMode ? 0.005F : 0, tolerance);
  }
}

}  // namespace
}  // namespace game
