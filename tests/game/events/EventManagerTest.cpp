/*
 * Drives the event manager in a test world and checks which events open, for which region and in
 * what order. The fixture takes the dialog's place: its subscription notes each event with its
 * region's name and sets eventOpen, and Answer clears it again. An open event holds back the next
 * one, so a test that expects several has to answer in between.
 */
#include "game/events/EventManager.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::Pair, testing::SizeIs;

// The shipped events, with a dialog that only notes what it is asked to show.
struct EventManagerTest : WorldScene {
  void AddViews(const World& world) override { manager = &world.nodeMap.Owner().Add<EventManager>(); }

  void Answer() { shared.eventOpen.Set(false); }

  void Pool(const ChairmanEvent& followUp, std::string_view region, float poolChance) {
    shared.chainEventPooled.Raise(
        {.event_title = followUp.event_title, .poolChance = poolChance, .targetRegion = &At(region)});
  }

  // Rewrites the library's own entry in place; the reference returned lets a test change it
  // further or compare its address with what opened.
  static DatedChairmanEvent& Schedule(std::size_t index, int dayOfJanuary, std::string region) {
    DatedChairmanEvent& event = EventLibrary::DatedEvents()[index];
    event.triggerDate.SetValue(std::chrono::year(1980) / 1 / dayOfJanuary);
    event.triggerChance = 1;
    event.affectedRegion = std::move(region);
    return event;
  }

  EventManager* manager = nullptr;
  std::vector<std::pair<const ChairmanEvent*, std::string>> opened;
  core::Subscription dialog = shared.openEventCanvas.Subscribe([this](ChairmanEvent& event) {
    // The name is copied now, since targetRegion can change later while the same event opens
    // again.
    opened.emplace_back(&event, event.targetRegion->RegionName());
    shared.eventOpen.Set(true);
  });
};

TEST_F(EventManagerTest, LongTicksBringEventsToSuppliedRegionsStillToBeWon) {
  shared.longTickInterval.Set(1);
  Play(3);
  EXPECT_THAT(opened, IsEmpty());

  BuildLab("Andes", 5).UpdateSupply();
  BuildRoute({"Andes", "Amazonia"});
  // Andes is supplied too, but full control takes it out of the running, which leaves Amazonia.
  At("Andes").control = 1;
  for (int day = 0; day < 40; ++day) {
    Wait(1);
    Answer();
  }
  ASSERT_THAT(opened, SizeIs(40));
  EXPECT_THAT(opened, testing::Each(Pair(testing::_, "Amazonia")));
  // All names are equal here, so equal neighbours would mean the same event twice running.
  EXPECT_EQ(std::ranges::adjacent_find(opened), opened.end());
}

TEST_F(EventManagerTest, ReportsARegionThatNoEventSuits) {
  for (ChairmanEvent* event : EventManager::GetEvents()) {
    event->minSeverity = 1;
  }
  shared.forceEvent.Raise(At("Andes"));
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(log.errors, ElementsAre("Event Trigger Failed: all events have been filtered out!"));
}

TEST_F(EventManagerTest, FollowUpsComeOldestFirstAndWaitWithTheirOwnRegions) {
  const ChairmanEvent& followUp = EventLibrary::FollowUps().front();
  Pool(ChairmanEvent(), "Gulf Region", 1);
  Pool(followUp, "Siberia", 0);
  for (const std::string_view region : {"Andes", "Urals", "Indochina"}) {
    Pool(followUp, region, 1);
  }
  for (int longTick = 0; longTick < 4; ++longTick) {
    shared.longTickEvent.Raise();
  }
  // Nobody has answered, so four long ticks open one event; the answers alone then bring the other
  // two.
  EXPECT_THAT(opened, SizeIs(1));
  for (int answer = 0; answer < 4; ++answer) {
    Answer();
  }
  EXPECT_THAT(opened,
              ElementsAre(Pair(&followUp, "Andes"), Pair(&followUp, "Urals"), Pair(&followUp, "Indochina")));
}

TEST_F(EventManagerTest, AStoredEventComesWithTheNextLongTickInItsOwnRegion) {
  manager->storeNextEvent = true;
  manager->ForceEvent(At("Andes"));
  ChairmanEvent* stored = manager->storedEvent;
  ASSERT_NE(stored, nullptr);
  EXPECT_THAT(opened, IsEmpty());

  // The manager must keep the region it stored: pointing the event itself at Urals afterwards does
  // not change where it opens.
  stored->targetRegion = &At("Urals");
  manager->storeNextEvent = true;
  for (int longTick = 0; longTick < 3; ++longTick) {
    manager->ProcessEvents();
    Answer();
  }
  EXPECT_THAT(opened, ElementsAre(Pair(stored, "Andes"), Pair(stored, "Andes")));
}

TEST_F(EventManagerTest, OneDatedEventOpensOnItsDay) {
  // All four fall on 3 January: the first has no chance, the second names no known region, the
  // third opens, and the fourth stays shut even after the answer.
  Schedule(0, 3, "Andes").triggerChance = 0;
  Schedule(1, 3, "Atlantis");
  const ChairmanEvent& first = Schedule(2, 3, "Urals");
  Schedule(3, 3, "Siberia");

  Play(1);
  EXPECT_THAT(opened, IsEmpty());
  Wait(1);
  EXPECT_EQ(topBar.date, "03/01/1980");
  EXPECT_THAT(opened, ElementsAre(Pair(&first, "Urals")));
  Answer();
  Wait(2);
  EXPECT_THAT(opened, SizeIs(1));
  EXPECT_THAT(log.errors, ElementsAre("Dated event mismatched region:Atlantis"));
}

TEST_F(EventManagerTest, NoEventOpensOnceTheGameHasEnded) {
  shared.forceEvent.Raise(At("Andes"));
  shared.forceEvent.Raise(At("Urals"));
  // Urals was asked for while Andes was open. Ending the game before the answer keeps both that
  // request and the later one for Siberia shut.
  shared.loyalty.Set(-1);
  Wait(1);
  Answer();
  shared.forceEvent.Raise(At("Siberia"));
  EXPECT_THAT(opened, SizeIs(1));
}

}  // namespace
}  // namespace game
