/*
 * Tests the order in which things tick and what the game manager does on a tick. The first half
 * drives a bare TickList with recording members whose names spell out the order of a pass. The
 * second half plays a whole world scene and reads the shared state: event timing, money, loyalty
 * and the end of a game.
 */
#include "game/world/PauseHold.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::HasSubstr;

enum class TurnKind { Region, Lab, Other };

struct TurnTaker final : TickBehavior {
  TurnTaker(Object& owner, TurnKind kind, std::string& turns)
      : TickBehavior(owner), kind(kind), turns(turns) {}

  bool IsRegion() const override { return kind == TurnKind::Region; }
  bool IsLab() const override { return kind == TurnKind::Lab; }
  void OnCreate() override {}

  void Tick() override {
    turns += Owner().name;
    // The name is written before the callback runs, so a member that throws still appears in the
    // pass. The callback is taken out of the field before the call, which makes it run a single
    // time.
    if (once) {
      std::exchange(once, nullptr)();
    }
  }

  TurnKind kind;
  std::string& turns;
  std::function<void()> once;
};

struct TickListTest : WorldScene {
  TurnTaker& Join(const std::string& name, TurnKind kind = TurnKind::Other) {
    auto& taker = tree.Root().AddChild(name).Add<TurnTaker>(kind, turns);
    list.Add(taker);
    return taker;
  }

  std::string Pass() {
    list.TickAll();
    return std::exchange(turns, "");
  }

  TickList list;
  std::string turns;
};

TEST_F(TickListTest, RegionsTickFirstThenLaboratoriesThenTheRest) {
  Join("x");
  Join("A", TurnKind::Region);
  Join("1", TurnKind::Lab);
  // Join has already listed this member; adding it again must not give it a second turn. Regions
  // and laboratories tick with the newest first, the rest in the order they joined.
  list.Add(Join("y"));
  Join("B", TurnKind::Region);
  Join("2", TurnKind::Lab);
  EXPECT_EQ(Pass(), "BA21xy");
}

TEST_F(TickListTest, ComingAndGoingDuringAPassSkipsAndRepeatsNobody) {
  TurnTaker& a = Join("a");
  TurnTaker& b = Join("b");
  TurnTaker& c = Join("c");
  TurnTaker& d = Join("d");
  TurnTaker& e = Join("e");
  // The laboratory goes in ahead of the members now ticking, so it waits for the next pass, and
  // the shift must not give a member two turns. In the same pass b removes a and itself and
  // destroys c, which loses its turn. Then e destroys d, whose turn is over, and adds f at the
  // end, where the pass still reaches it.
  a.once = [&] { Join("1", TurnKind::Lab); };
  b.once = [&] {
    list.Remove(&a);
    list.Remove(&b);
    c.Destroy();
  };
  e.once = [&] {
    d.Destroy();
    Join("f");
  };
  EXPECT_EQ(Pass(), "abdef");
  EXPECT_EQ(Pass(), "1ef");
}

TEST_F(TickListTest, AFailingTickIsLoggedAndThePassGoesOn) {
  Join("a").once = [] { throw core::Error("no ink"); };
  Join("b");
  EXPECT_EQ(Pass(), "ab");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no ink")));
}

using GameManagerTest = WorldScene;

TEST_F(GameManagerTest, TheWarningComesTenTicksBeforeEachEvent) {
  struct Case {
    int interval, counter, ticks;
    std::vector<int> warnings, events;
  };
  // With a counter of 12 out of 30 the event is 18 ticks away, so its warning comes at 8. An
  // interval of 5 is shorter than the lead of ten: the warnings for ticks 5 and 10 are already
  // late and come at 1 and 2, those for 15 and 20 on time at 5 and 10.
  for (const Case& row : {Case{30, 0, 60, {20, 50}, {30, 60}}, Case{30, 12, 48, {8, 38}, {18, 48}},
                          Case{5, 0, 10, {1, 2, 5, 10}, {5, 10}}}) {
    shared.longTickInterval.Set(row.interval);
    shared.longTickCounter.Set(row.counter);
    shared.ticksRun.Reset();
    StartScene();
    std::vector<int> warnings;
    std::vector<int> events;
    // The tick under way is not counted yet when the events are raised, hence the plus one.
    const auto warning =
        shared.earlyLongTickEvent.Subscribe([&] { warnings.push_back(shared.ticksRun.Value() + 1); });
    const auto event = shared.longTickEvent.Subscribe([&] { events.push_back(shared.ticksRun.Value() + 1); });
    Wait(3);
    Play(row.ticks);
    EXPECT_EQ(warnings, row.warnings);
    EXPECT_EQ(events, row.events);
  }
}

TEST_F(GameManagerTest, EachTickKeepsTheBooksAndRunsDownTheCooldown) {
  shared.sharedAbilityCooldown.Set(3);
  BuildLab("Andes");
  Play(31);
  EXPECT_EQ(shared.sharedAbilityCooldown.Value(), 0);
  // The last tick sells for 50 and pays 450 of upkeep, a net loss of 400. The total gained stays
  // at 1500 and does not take that loss off.
  EXPECT_EQ(shared.moneyGainedLastTick.Value(), 50 - 450);
  EXPECT_EQ(shared.totalMoneyGained.Value(), 30 * 50);
}

TEST_F(GameManagerTest, DebtCostsMoreLoyaltyTheDeeperItIs) {
  shared.loyaltyLossMultiplier.Set(2);
  // Losses are per tick before the multiplier: at -10000 loyalty drops by 2 * 0.0015, from 0.5 to
  // 0.497. The deepest debt is not the last row, so the record checked below must be a maximum and
  // not the latest value.
  const std::vector<std::pair<float, float>> losses{
      {0, 0}, {-9999, 0.0008F}, {-10000, 0.0015F}, {-280000, 0.004125F}, {-40000, 0.00325F}};
  for (const auto& [money, loss] : losses) {
    shared.currentMoney.Set(money);
    shared.loyalty.Set(0.5F);
    Play(1);
    EXPECT_NEAR(shared.loyalty.Value(), 0.5F - 2 * loss, tolerance) << money;
  }
  EXPECT_EQ(shared.maxDebtReached.Value(), -280000);
}

TEST_F(GameManagerTest, AGameEndsOnceAndALossOutranksAWin) {
  Record(shared.winEvent, "won");
  Record(shared.loseEvent, "lost");
  // All regions are controlled in both rounds. Loyalty of exactly 0 is still a win; below 0 the
  // loss takes precedence.
  for (const float loyalty : {0.0F, -0.1F}) {
    StartScene();
    shared.loyalty.Set(loyalty);
    for (Region* region : GameManager::GetAllRegions()) {
      region->control = 1;
    }
    Wait(3);
  }
  EXPECT_THAT(heard, ElementsAre("won", "lost"));
}

TEST_F(GameManagerTest, AnEndedGameNeverTicksAgain) {
  PauseHold hold(*time, shared);
  Play(2);
  hold.Take();
  shared.captureProgress.Set(1);
  Wait(1);
  // The game ended while this hold was in place, so giving it back must not start time again, and
  // neither may the forced play below.
  hold.GiveBack();
  Play(2);
  EXPECT_TRUE(shared.paused.Value());

  shared.forcePlay.Raise();
  Wait(2);
  EXPECT_EQ(shared.ticksRun.Value(), 2);
}

}  // namespace
}  // namespace game
