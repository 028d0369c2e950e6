/*
 * Covers the life of a reward bubble: when it appears, how long it stays and what a tap pays. Some
 * tests spawn it by hand at a chosen place, others let the spawner do it in a running game. A new
 * game is paused, so the tests that need time to count switch that off first.
 */
#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/RewardBubbleSpawner.hpp"

namespace tests {
namespace {

using game::RewardBubble;
using Reward = RewardBubble::RewardType;

TEST(RewardBubbleTest, ATapPaysOnceAndSelectsNothing) {
  MapGame game;
  game::Shared& shared = game.Shared();
  // Close enough to 1 that the reward goes past it: the account is expected to reach 1.01 and not
  // stop at 1.
  shared.loyalty.Set(0.99F);
  shared.maxLabProduction.Set(3);
  const struct {
    Reward reward;
    game::FloatVariable& account;
    float gain;
  } cases[] = {{Reward::MONEY, shared.currentMoney, 1200},
               {Reward::LOYALTY, shared.loyalty, 0.02F},
               {Reward::AFFINITY_MOBSTER, shared.affinityMobster, 1},
               {Reward::AFFINITY_SCHEMER, shared.affinitySchemer, 1},
               {Reward::AFFINITY_SUBTERFUGE, shared.affinitySubterfuge, 1}};
  for (const auto& [reward, account, gain] : cases) {
    const float before = account.Value();
    game.Find<RewardBubble>().Spawn(reward, MapGame::AnchorOf("Central Africa"));
    game.Tap("Reward Bubble");
    // The second tap falls on a bubble already taken. It must not pay again, nor go through to the
    // region underneath, which the check after the loop confirms.
    game.Tap("Reward Bubble");
    game.Wait(0.45F);
    EXPECT_FLOAT_EQ(account.Value(), before + gain) << account.Name();
    EXPECT_FALSE(game.Shows("Reward Bubble"));
  }
  EXPECT_EQ(shared.selectedRegion.Value(), nullptr);
}

TEST(RewardBubbleTest, PopsUpWhilePausedButAgesOnlyWhileTheGameRuns) {
  MapGame game;
  auto& bubble = game.Find<RewardBubble>();
  EXPECT_NEAR(bubble.popCurve.At(0.075F), 0.7375, 1e-4);
  bubble.Spawn(Reward::MONEY, {});
  game.Wait(10);
  // The pop has run to full size during the pause, yet none of the lifetime is used up. Once the
  // game runs, the bubble is still there 0.1 s before the end of it and gone 0.1 s after.
  EXPECT_EQ(bubble.Owner().scale.x, 1);

  game.Shared().paused.Set(false);
  game.Wait(bubble.lifetime - 0.1F);
  EXPECT_TRUE(game.Shows("Reward Bubble"));
  game.Wait(0.2F);
  EXPECT_FALSE(game.Shows("Reward Bubble"));
}

TEST(RewardBubbleTest, RisesOnlyOverAnActiveRegion) {
  MapGame game({.frameSeconds = 0.1F});
  const auto bubbleShows = [&game] { return game.Shows("Reward Bubble"); };
  game.Shared().paused.Set(false);
  EXPECT_FALSE(game.WaitUntil(bubbleShows, 30));

  MapGame::RegionNamed("Andes").AddLaboratory();
  // Zooming moves the anchor, so the bubble has to find the region on the map as it now stands.
  game.Pinch(2);
  ASSERT_TRUE(game.WaitUntil(bubbleShows, 14));
  EXPECT_TRUE(Near(game.Find<RewardBubble>().Owner().WorldPosition(), MapGame::AnchorOf("Andes")));
}

TEST(RewardBubbleTest, IntervalsLeanTowardsTheLongest) {
  MapGame game;
  const auto& spawner = game.Find<game::RewardBubbleSpawner>();
  std::vector<int> intervals(1000);
  std::ranges::generate(intervals, [&spawner] { return spawner.NextTimer(3, 5); });
  // About three in four draws give the longest interval and one in four the next, which leaves
  // next to nothing for 3. A count of 1,000 strays by about 14, so a margin of 50 seldom fails by
  // chance.
  EXPECT_NEAR(static_cast<int>(std::ranges::count(intervals, 5)), 750, 50);
  EXPECT_NEAR(static_cast<int>(std::ranges::count(intervals, 4)), 250, 50);
}

}  // namespace
}  // namespace tests
