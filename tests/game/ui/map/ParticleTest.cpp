/*
 * Follows the icons and money that rise from regions, by the names of the active objects under
 * "Particles". The tests call the spawner directly or let the game run until it spawns by itself.
 * What is in the air depends on earlier steps, so the waits between steps let old particles go
 * before the next check.
 */
#include "game/ui/map/MapGame.hpp"
#include "game/ui/map/PresenceParticleSpawner.hpp"
#include "game/ui/map/RewardBubble.hpp"

namespace tests {
namespace {

using game::PresenceParticleSpawner;

// The names of the particles in the air.
std::vector<std::string> Flying(MapGame& game) {
  std::vector<std::string> names;
  for (const auto& particle : game.Map().Find("Particles")->Children()) {
    // Particles that are done can remain as inactive children and must not be counted.
    if (particle->IsActive()) {
      names.push_back(particle->name);
    }
  }
  return names;
}

bool MoneyComesWithin(MapGame& game, float seconds) {
  return game.WaitUntil([&] { return std::ranges::count(Flying(game), "Money Particle") > 0; }, seconds);
}

TEST(ParticleTest, MoneyRisesOnlyFromActiveRegionsOfARunningGameWithNoIconInTheAir) {
  MapGame game;
  game.Shared().paused.Set(false);
  EXPECT_FALSE(MoneyComesWithin(game, 1));

  game::Region& andes = MapGame::RegionNamed("Andes");
  andes.AddLaboratory();
  EXPECT_TRUE(MoneyComesWithin(game, 1));

  game.Shared().paused.Set(true);
  // Lets the money already in the air finish, or the next check would take it for new.
  game.Wait(1.1F);
  EXPECT_FALSE(MoneyComesWithin(game, 1));

  game.Shared().paused.Set(false);
  auto& particles = game.Find<PresenceParticleSpawner>();
  particles.OnPoliceSeverityChange(andes, true, true);
  game.Wait(1);
  particles.OnPoliceSeverityChange(andes, false, false);
  EXPECT_EQ(Flying(game), (std::vector<std::string>{"police triangle_up", "cartel triangle_down"}));
  // The second icon has just started, and money is held back while icons fly. It must stay away
  // for two seconds and be back within the third.
  EXPECT_FALSE(MoneyComesWithin(game, 2));
  EXPECT_TRUE(MoneyComesWithin(game, 1));

  particles.OnPoliceSeverityChange(andes, true, true);
  particles.SetEnabled(false);
  EXPECT_TRUE(Flying(game).empty());
  particles.SetEnabled(true);
  // Switching the spawner off cleared the icon, and the hold on money went with it: nothing is
  // left to wait for.
  EXPECT_TRUE(MoneyComesWithin(game, 0));
}

TEST(ParticleTest, SecuringShowsWhatTheChairmanGains) {
  MapGame game;
  MapGame::RegionNamed("Andes").control = 1;
  // Personality decides which icon rises, and -1 gives none. Personality 1 lowers notoriety, but
  // once that is full, at 1, the icon is the one for capture.
  const struct {
    int personality;
    float notoriety;
    std::vector<std::string> icons;
  } cases[] = {{-1, 0, {}},
               {0, 0, {"tokens triangle_up"}},
               {1, 0.9F, {"notoriety triangle_down"}},
               {1, 1, {"capture triangle_down"}},
               {2, 0, {"loyalty triangle_up"}}};
  for (const auto& [personality, notoriety, icons] : cases) {
    game.Shared().selectedPersonality.SetSilently(personality);
    game.Shared().notorietyProgress.SetSilently(notoriety);
    game.Find<PresenceParticleSpawner>().OnControlChange();
    EXPECT_EQ(Flying(game), icons);
    // Long enough for the icon to go, since Flying would otherwise list it with the next row's.
    game.Wait(2.2F);
  }
}

TEST(ParticleTest, TheSafetyRemovalEndsAStalledFlightButNeverTheNextOne) {
  MapGame game;
  MapGame::RegionNamed("Andes").AddLaboratory();
  auto& particles = game.Find<PresenceParticleSpawner>();
  // A fixed interval makes the flights predictable. With the grace of 0.5 s, a flight's removal
  // falls due 1.5 s after its start.
  particles.spawnIntervalRange = {1.2F, 1.2F};
  particles.forceKillGrace = 0.5F;
  game.Shared().paused.Set(false);
  ASSERT_TRUE(MoneyComesWithin(game, 3));

  // The same particle starts again at 1.2 s, and the first flight's removal falls due at 1.5 s.
  game.Wait(1.8F);
  // At 1.8 s the second flight is 0.6 s old. Had the first one's removal struck it, the air would
  // be empty.
  EXPECT_EQ(Flying(game).size(), 1);

  game.Shared().paused.Set(true);
  particles.useUnscaledTime = false;
  // Stalls the flight on the scaled clock, so just the safety removal can end it. It started at
  // 1.2 s and is due to go at 2.7 s: still there at 2.5 s, gone at 2.9 s.
  game.Runtime().tree.clock.timeScale = 0;
  game.Wait(0.7F);
  EXPECT_EQ(Flying(game).size(), 1);
  game.Wait(0.4F);
  EXPECT_TRUE(Flying(game).empty());
}

TEST(ParticleTest, ABubblesIconRisesFromWhereTheBubbleStands) {
  MapGame game;
  auto& particles = game.Find<PresenceParticleSpawner>();
  auto& bubble = game.OnMap<game::RewardBubble>("Reward Bubble");
  // The bubble has not been spawned yet, so there is no place for an icon to rise from.
  particles.SpawnRewardBubbleOneShot(bubble);
  EXPECT_TRUE(Flying(game).empty());

  bubble.Spawn(game::RewardBubble::RewardType::LOYALTY, {200, 100});
  particles.SpawnRewardBubbleOneShot(bubble);
  const auto& icon = game.OnMap<engine::Image>("RewardBubbleOneShot");
  EXPECT_EQ(icon.picture.Name(), "loyalty");
  EXPECT_TRUE(Near(icon.Owner().WorldPosition(), {200, 100}, 2));
  EXPECT_TRUE(game.WaitUntil([&] { return Flying(game).empty(); }, 3));
}

}  // namespace
}  // namespace tests
