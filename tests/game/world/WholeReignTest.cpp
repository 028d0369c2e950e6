#include <gtest/gtest.h>

#include "game/state/Personality.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

// A laboratory producing 1.5 in Central Asia (demand 1) supplies the Urals (demand 2) and Siberia (demand 1)
// from 1 January 1980 until the chairman is caught. The figures are worked out by hand:
//
//   Building leaves 53,000. Sales bring 350 a day, and a mobster 50 more; upkeep is 1,650 a month.
//   Control grows by 0.00165 a day, so securing takes 607 days, and one more at the end of a route.
//   Subterfuge adds 0.00015 where there is a surplus, and takes 556. A local laboratory then brings 10 a day.
//   The police grow from 0.1 by 0.0014 a day, and by three quarters of that against a schemer's surplus.
//   Notoriety grows by 0.15 a year, so the capture begins on day 2,557 and takes 782 days.
struct Reign {
  std::string name;
  Personality personality;
  float moneyIn1981;
  float controlIn1981;
  float policeIn1981;
  int daysToSecure;
  float moneyIn1982;
  float policeIn1982;
  float notorietyIn1982;
  float loyaltyIn1982;
  float tokensIn1982;
};

struct WholeReignTest : testing::TestWithParam<Reign> {
  static constexpr float tolerance = 0.0005F;
  static constexpr int newYear1981 = 366;
  static constexpr int newYear1982 = 731;
  static constexpr int newYear1987 = 2557;

  WholeReignTest() {
    shared.selectedPersonality.Set(static_cast<int>(GetParam().personality));
    shared.longTickInterval.Set(100000);
    shared.currentMoney.Set(100000);
    shared.controlGainPerStar.Set(0.0003F);
    shared.schemerNotorietyLossOnControlled.Set(0.003F);
    shared.captureIncreasePerTick.Set(0.00128F);
    shared.routeBaseCost.Set(4500);
    BuyLaboratory(shared, home);
    home.UpgradeLab();
    home.UpgradeLab();
    BuyRoute(shared, {&home.node, &urals.node});
    BuyRoute(shared, {&home.node, &GameManager::FindRegionByName("Siberia")->node});
  }

  // Whatever opens on the way is left unanswered, so that it changes none of the figures.
  void PlayUntilDay(int day) {
    const auto reached = [&] {
      if (shared.ticksRun.Value() >= day) {
        return true;
      }
      if (shared.paused.Value()) {
        shared.forcePlay.Raise();
      }
      return false;
    };
    ASSERT_TRUE(game.WaitUntil(reached, static_cast<float>(day)));
  }

  float Tokens() const {
    return shared.affinityMobster.Value() + shared.affinitySchemer.Value() +
           shared.affinitySubterfuge.Value();
  }

  static playtest::Options OneFrameADay() {
    playtest::Options options;
    options.frameSeconds = 0.4F;
    return options;
  }

  tests::TestGame game{OneFrameADay()};
  Shared& shared = game.Shared();
  Region& home = *GameManager::FindRegionByName("Central Asia");
  Region& urals = *GameManager::FindRegionByName("Urals");
};

TEST_P(WholeReignTest, NineYearsMatchTheFiguresWorkedOutByHand) {
  const Reign& expected = GetParam();
  const float tokensAtStart = Tokens();
  bool lost = false;
  const auto losing = shared.loseEvent.Subscribe([&lost] { lost = true; });

  PlayUntilDay(newYear1981);
  EXPECT_EQ(shared.currentMoney.Value(), expected.moneyIn1981);
  EXPECT_NEAR(home.control, expected.controlIn1981, tolerance);
  EXPECT_NEAR(home.policeSeverity, expected.policeIn1981, tolerance);
  EXPECT_NEAR(urals.control, 365 * 0.00165F, tolerance);
  EXPECT_NEAR(urals.cartelSeverity, 0.3F + 365 * 0.0014F, tolerance);
  EXPECT_NEAR(shared.notorietyProgress.Value(), 0.15F, tolerance);

  PlayUntilDay(expected.daysToSecure - 1);
  EXPECT_FALSE(home.IsSecured());
  PlayUntilDay(expected.daysToSecure);
  EXPECT_TRUE(home.IsSecured());

  PlayUntilDay(newYear1982);
  EXPECT_EQ(shared.totalRegionsSecured.Value(), 3);
  EXPECT_EQ(shared.currentMoney.Value(), expected.moneyIn1982);
  EXPECT_NEAR(home.policeSeverity, expected.policeIn1982, tolerance);
  EXPECT_EQ(urals.cartelSeverity, 1);
  EXPECT_NEAR(shared.notorietyProgress.Value(), expected.notorietyIn1982, tolerance);
  EXPECT_NEAR(shared.loyalty.Value(), expected.loyaltyIn1982, tolerance);
  EXPECT_EQ(Tokens() - tokensAtStart, expected.tokensIn1982);

  PlayUntilDay(newYear1987 - 1);
  EXPECT_EQ(shared.captureProgress.Value(), 0);
  PlayUntilDay(newYear1987 + 780);
  EXPECT_FALSE(lost);
  PlayUntilDay(newYear1987 + 781);
  EXPECT_TRUE(lost);
  EXPECT_NEAR(shared.notorietyProgress.Value(), expected.notorietyIn1982 + 5 * 0.15F, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Personalities, WholeReignTest,
                         testing::Values(Reign{"Mobster", Personality::MOBSTER, 179600, 0.6039F, 0.6124F, 607,
                                               308280, 0.9498F, 0.3F, 0.7F, 15},
                                         Reign{"Schemer", Personality::SCHEMER, 161300, 0.6039F, 0.4843F, 607,
                                               271730, 0.73735F, 0.291F, 0.7F, 0},
                                         Reign{"Subterfuge", Personality::SUBTERFUGE, 161300, 0.6588F,
                                               0.6124F, 556, 272240, 0.8784F, 0.3F, 0.745F, 0}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace game
