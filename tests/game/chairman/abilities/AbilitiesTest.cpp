/*
 * Uses the chairman's abilities as a player would, by tapping a button and then Confirm in a
 * running test game, and checks what each does to the shared state. The fixture owns the game; its
 * helpers set up a personality or a region, use an ability and let days pass. A use starts a rest
 * shared by the abilities, so tests that use two in a row either run the days off or clear the
 * cooldown. Several tests stop exactly on the day where the rest is over but the effect is not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/TouchRouter.hpp"
#include "game/chairman/abilities/MobsterAbilities.hpp"
#include "game/chairman/abilities/SchemerAbilities.hpp"
#include "game/chairman/abilities/SubterfugeAbilities.hpp"
#include "game/state/Personality.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "game/world/TimeManager.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

// A game that no event interrupts, in which abilities are used from their buttons.
struct AbilitiesTest : testing::Test {
  // Long ticks are what open events, so an interval far beyond the days run here keeps them away.
  // A test that wants one raises longTickEvent itself.
  AbilitiesTest() { shared.longTickInterval.Set(100000); }

  void Become(Personality personality) { shared.selectedPersonality.Set(static_cast<int>(personality)); }

  // The name must belong to an existing region, since the lookup is dereferenced unchecked.
  Region& Select(std::string_view name) {
    Region& region = *GameManager::FindRegionByName(name);
    region.SelectRegion();
    game.Frame();
    return region;
  }

  // The price leaves currentMoney, so a test that needs a second laboratory raises the money
  // first. The region ends up selected because Dismantle and Control Mode act on the selected one.
  Region& Build(std::string_view name) {
    BuyLaboratory(shared, *GameManager::FindRegionByName(name));
    return Select(name);
  }

  // The leading frame lets the buttons take in whatever the test has just set. The cooldown is
  // left running.
  void Use(std::string_view ability) {
    game.Frame();
    game.Tap(ability);
    game.Tap("Confirm");
  }

  void UseAtOnce(std::string_view ability) {
    Use(ability);
    shared.sharedAbilityCooldown.Set(0);
  }

  // A short fast-speed day keeps long runs quick. Pausing at the end stops later frames and waits
  // from adding a day, which would upset the tests that count to the last one.
  void RunDays(int days) {
    auto& time = game.Find<TimeManager>();
    time.fastTime = 0.05F;
    time.SetTimeFast();
    game.Ticks(days);
    time.Pause();
  }

  // Summing the three affinities shows a gain whichever of them receives it, and a shuffle between
  // them cancels out.
  float Tokens() const {
    return shared.affinityMobster.Value() + shared.affinitySchemer.Value() +
           shared.affinitySubterfuge.Value();
  }

  tests::TestGame game;
  // Must stay below game, from which it is initialised. The test that relaunches fetches the
  // shared state afresh instead of using this reference.
  Shared& shared = game.Shared();
};

// The rest is counted in days, whichever speed the game runs at.
TEST_F(AbilitiesTest, TheOfferAndTheRefusalBothCountTheRestInDays) {
  game.Find<TimeManager>().SetTimeFast();
  game.Frame();
  game.Tap("Casino");
  EXPECT_TRUE(game.Sees("All abilities then rest for 60 days."));
  game.Tap("Confirm");
  EXPECT_EQ(shared.sharedAbilityCooldown.Value(), 60);
  EXPECT_EQ(shared.lastAbilityCooldown.Value(), 60);

  auto& casino = *game.Top().Find("Casino")->Get<engine::Button>();
  // Casino is resting by now, so the refusal is raised on the router directly for that button.
  game.Runtime().tree.services.Get<engine::TouchRouter>().tapRefused.Raise(casino);
  game.Frame();
  EXPECT_TRUE(game.Sees("Days until it is ready: 60."));
  EXPECT_FALSE(game.Sees("seconds"));
}

TEST_F(AbilitiesTest, CasinoStakesAreRoundedAndSoftlyCapped) {
  auto& casino = game.Find<AbilityCasinoGamble>();
  casino.minMultiplier = 200;
  casino.maxMultiplier = 1500;
  // Each row holds the gain, the largest loss and the largest win. A gain of 10 gives 10 x 200 =
  // 2,000 and 10 x 1500 = 15,000, which the soft cap brings to 14,800. At 1000 both products
  // shrink to 0.4 of their size: 200,000 to 80,000 and 1,500,000 to 600,000. A negative gain
  // counts by its magnitude.
  const std::vector<std::array<float, 3>> rows{
      {0, 0, 0}, {37.5F, -7100, 53200}, {1000, -80000, 600000}, {10, -2000, 14800}, {-10, -2000, 14800}};
  for (const auto& [gain, least, most] : rows) {
    shared.maxLabProduction.Set(gain);
    EXPECT_EQ(casino.GetSoftCappedBounds().minBound, least) << gain;
    EXPECT_EQ(casino.GetSoftCappedBounds().maxBound, most) << gain;
  }

  // From zero, the money afterwards is the outcome alone. The gain is still -10 from the last row,
  // hence the bounds quoted in the offer.
  shared.currentMoney.Set(0);
  game.Tap("Casino");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("lose up to 2,000$ or win up to 14,800$"));
  game.Tap("Confirm");
  EXPECT_NE(shared.currentMoney.Value(), 0);
  // For a loss such as -300, fmod gives -0, which still compares equal to 0.
  EXPECT_EQ(std::fmod(shared.currentMoney.Value(), 100), 0);
}

TEST_F(AbilitiesTest, DismantlingRefundsInFullAndLeavesTheRefundsAsTheyWere) {
  const float money = shared.currentMoney.Value();
  const Region& andes = Build("Andes");
  Use("Dismantle");
  EXPECT_FALSE(andes.regionLab);
  EXPECT_EQ(shared.currentMoney.Value(), money);
  // Refund rates left raised would also alter what later removals pay back.
  EXPECT_EQ(shared.labRefund.Value(), shared.labRefund.Initial());
  EXPECT_EQ(shared.routeRefund.Value(), shared.routeRefund.Initial());
}

TEST_F(AbilitiesTest, StillLoyaltyCoversAnyDebtAndEndsEvenWhenRenewedOnItsLastDay) {
  shared.currentMoney.Set(-500000);
  Use("Still Loyalty");
  // Changed while the effect runs: this value has to stand at the end, neither zeroed nor reset to
  // the initial one.
  shared.loyaltyLossLesser.Set(0.02F);
  RunDays(60);
  // The rest is over after 60 days but the first effect has a day left, so the two uses overlap.
  // Were the suspended rates taken for the normal ones here, loyalty would never fall again.
  Use("Still Loyalty");
  RunDays(60);
  EXPECT_EQ(shared.loyalty.Value(), shared.loyalty.Initial());

  RunDays(1);
  EXPECT_LT(shared.loyalty.Value(), shared.loyalty.Initial());
  EXPECT_EQ(shared.loyaltyLossLesser.Value(), 0.02F);
  EXPECT_EQ(shared.loyaltyLossGreater.Value(), shared.loyaltyLossGreater.Initial());
}

TEST_F(AbilitiesTest, ASaveNeitherEndsStillLoyaltyNorMakesItPermanent) {
  Use("Still Loyalty");
  game.Suspend();
  // Saving must not end the effect in the game that is still running.
  EXPECT_EQ(shared.loyaltyLossLimit.Value(), 0);

  game.Relaunch();
  game.Tap("Continue");
  game.Wait(1);
  const Shared& continued = game.Shared();
  EXPECT_EQ(continued.sharedAbilityCooldown.Value(), 60);
  // The cooldown survives the relaunch, but the rates return to their initial values: a saved zero
  // would outlast the ability.
  for (const auto* loss :
       {&continued.loyaltyLossLesser, &continued.loyaltyLossGreater, &continued.loyaltyLossLimit}) {
    EXPECT_EQ(loss->Value(), loss->Initial()) << loss->Name();
  }
}

TEST_F(AbilitiesTest, ARerollIsOfferedOnlyDuringAnEventAndLeavesNoHoldBehind) {
  Build("Andes");
  RunDays(2);
  std::vector<const ChairmanEvent*> opened;
  const auto watching =
      shared.openEventCanvas.Subscribe([&](ChairmanEvent& event) { opened.push_back(&event); });
  // Starts the clock, so that the pause during the event and its release afterwards are visible
  // changes.
  game.Tap("Play");
  EXPECT_FALSE(game.CanTap("Reroll"));

  UseAtOnce("Troublemaker");
  game.Wait(1);
  // The cooldown is already cleared, so only the open event can be holding Casino back.
  EXPECT_FALSE(game.CanTap("Casino"));
  Use("Reroll");
  ASSERT_EQ(opened.size(), 2);
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_TRUE(shared.paused.Value());

  // One discard has to suffice although two events opened; a hold left by the first would keep the
  // game paused.
  shared.discardEvent.Raise();
  shared.sharedAbilityCooldown.Set(0);
  game.Wait(1);
  EXPECT_FALSE(shared.paused.Value());
  EXPECT_TRUE(game.CanTap("Casino"));
}

TEST_F(AbilitiesTest, SurgeryLowersNotorietyThenCaptureUntilItsUsesRunOut) {
  Become(Personality::SCHEMER);
  shared.usesLeft.Set(2);
  shared.notorietyProgress.Set(0.01F);
  UseAtOnce("Surgery");
  EXPECT_EQ(shared.notorietyProgress.Value(), 0);

  // With notoriety full, surgery leaves it alone and lowers capture instead, from 0.5 to 0.46.
  shared.notorietyProgress.Set(1);
  shared.captureProgress.Set(0.5F);
  UseAtOnce("Surgery");
  EXPECT_EQ(shared.notorietyProgress.Value(), 1);
  EXPECT_FLOAT_EQ(shared.captureProgress.Value(), 0.46F);
  game.Frame();
  // The cooldown was cleared, so the button refuses only because both uses are spent.
  EXPECT_FALSE(game.CanTap("Surgery"));
}

TEST_F(AbilitiesTest, SpiesPreviewTheEventThatComesNext) {
  Become(Personality::SCHEMER);
  game.Frame();
  EXPECT_FALSE(game.CanTap("Spies"));
  Build("Andes");
  RunDays(2);

  const ChairmanEvent* previewed = nullptr;
  const ChairmanEvent* opened = nullptr;
  const auto preview = shared.previewEvent.Subscribe([&](ChairmanEvent& event) { previewed = &event; });
  const auto opening = shared.openEventCanvas.Subscribe([&](ChairmanEvent& event) { opened = &event; });
  Use("Spies");
  ASSERT_NE(previewed, nullptr);
  EXPECT_EQ(opened, nullptr);
  // The tick must open the very event that was previewed, so a preview has to settle the next draw
  // instead of making one of its own.
  shared.longTickEvent.Raise();
  EXPECT_EQ(opened, previewed);
}

TEST_F(AbilitiesTest, PacifyIsUsableAsSoonAsARegionIsSelected) {
  Become(Personality::SCHEMER);
  game.Wait(1);
  // Tapped by position because the ability is not usable yet and the refusal text is what matters.
  game.TapAt(game.Top().Find("Pacify")->WorldRect().At({0.5F, 0.5F}));
  game.Wait(1);
  EXPECT_TRUE(game.Sees("Select a region first."));

  Region& andes = Select("Andes");
  andes.policeSeverity = andes.cartelSeverity = 0.9F;
  Use("Pacify");
  EXPECT_EQ(andes.policeSeverity, andes.minPoliceSeverity);
  EXPECT_EQ(andes.cartelSeverity, andes.minCartelSeverity);
}

TEST_F(AbilitiesTest, APersonalityChangeAsksTheGridToRevert) {
  Become(Personality::SCHEMER);
  int reverts = 0;
  const auto watching = shared.respecUpgrades.Subscribe([&] { ++reverts; });
  Use("Personality Change");
  EXPECT_EQ(reverts, 1);
}

TEST_F(AbilitiesTest, InspirationGivesFiveToTenTokens) {
  Become(Personality::SUBTERFUGE);
  Use("Inspiration");
  std::set<float> gains{Tokens()};
  for (int use = 0; use < 100; ++use) {
    const float before = Tokens();
    // Calling the effect directly avoids the cooldown. If the six amounts are equally likely, 100
    // draws miss one of them less than once in a million runs.
    game.Find<AbilityInspiration>().ApplyEffect();
    gains.insert(Tokens() - before);
  }
  EXPECT_EQ(gains, (std::set<float>{5, 6, 7, 8, 9, 10}));
}

TEST_F(AbilitiesTest, AShuffleKeepsTheWholeTokensAndLeavesADebtAlone) {
  Become(Personality::SUBTERFUGE);
  shared.affinityMobster.Set(2.7F);
  shared.affinitySubterfuge.Set(0.5F);
  shared.affinitySchemer.Set(3.2F);
  UseAtOnce("Shuffle");
  // Each affinity loses its fraction on its own: 2 + 0 + 3 = 5, although the sum of 6.4 would
  // round down to 6.
  EXPECT_EQ(Tokens(), 5);

  shared.affinityMobster.Set(-9);
  const float owed = Tokens();
  Use("Shuffle");
  EXPECT_EQ(shared.affinityMobster.Value(), -9);
  EXPECT_EQ(Tokens(), owed);
}

TEST_F(AbilitiesTest, ControlModeMovedOnItsLastDayReleasesTheEarlierLaboratory) {
  Become(Personality::SUBTERFUGE);
  shared.currentMoney.Set(100000);
  const Laboratory& first = *Build("Andes").regionLab;
  Use("Control Mode");
  RunDays(60);
  EXPECT_TRUE(first.controlGainMode);

  const Laboratory& second = *Build("Siberia").regionLab;
  // The first laboratory still has a day of the mode left, so moving the mode has to switch it off
  // there.
  Use("Control Mode");
  EXPECT_FALSE(first.controlGainMode);
  EXPECT_TRUE(second.controlGainMode);
}

TEST_F(AbilitiesTest, LoyaltyModeOutlastsTheCooldownByADay) {
  Become(Personality::SUBTERFUGE);
  Use("Loyalty Mode");
  RunDays(60);
  EXPECT_TRUE(shared.controlToLoyaltyMode.Value());
  // The extra day lets a player renew the mode after the 60 days of rest without a gap.
  RunDays(1);
  EXPECT_FALSE(shared.controlToLoyaltyMode.Value());
}

TEST_F(AbilitiesTest, NoneCanBeUsedWhileARouteIsBeingDrawn) {
  Build("Andes");
  shared.openRouteCanvas.Raise();
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("Casino"));
  // The test runs no frame of its own before the check, so the buttons have to be released by this
  // event itself.
  shared.openRegionCanvas.Raise(true);
  EXPECT_TRUE(game.CanTap("Casino"));
}

}  // namespace
}  // namespace game
