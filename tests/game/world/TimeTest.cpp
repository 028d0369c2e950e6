/*
 * Checks the pace of the days, pausing, the calendar, and the yearly notoriety and capture.
 * PauseTest works the TimeManager and two PauseHold objects against each other and compares the
 * shared pause flag with what the top bar was told. The calendar and capture tests write a date or
 * progress into the shared state, load a scene or let days pass, and read the results from the
 * bar, the log and the recorded events.
 */
#include "game/world/PauseHold.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

struct PauseTest : WorldScene {
  // The scene must be loaded first, because that is what sets the time pointer the two holds are
  // built from.
  void SetUp() override {
    StartScene();
    first.emplace(*time, shared);
    second.emplace(*time, shared);
  }

  // The pause flag must be set exactly when the Pause button is selected, so a bar out of step
  // with the game fails here.
  void ExpectState(TimeButton selected, bool locked) const {
    EXPECT_EQ(shared.paused.Value(), selected == TimeButton::Pause);
    EXPECT_EQ(topBar.selected, selected);
    EXPECT_EQ(topBar.locked, locked);
  }

  // Optional because the TimeManager does not exist yet when the fixture is constructed. As
  // members of the derived class they are destroyed before the scene tree in the base.
  std::optional<PauseHold> first;
  std::optional<PauseHold> second;
};

TEST_F(PauseTest, TheButtonsSetThePaceOfTheDays) {
  const auto ticksInTwoSeconds = [this] {
    shared.ticksRun.Reset();
    // 120 frames of 1/60 s make two seconds. Five ticks in that time mean 0.4 s a day at normal
    // pace, and ten mean 0.2 s at fast pace.
    for (int frame = 0; frame < 120; ++frame) {
      tree.Step(1.0F / 60);
    }
    return shared.ticksRun.Value();
  };
  ExpectState(TimeButton::Pause, false);
  EXPECT_EQ(ticksInTwoSeconds(), 0);
  time->SetTimeNormal();
  ExpectState(TimeButton::Play, false);
  EXPECT_EQ(ticksInTwoSeconds(), 5);
  time->SetTimeFast();
  ExpectState(TimeButton::Fast, false);
  EXPECT_EQ(ticksInTwoSeconds(), 10);
  EXPECT_NEAR(shared.playTime.Value(), 6, 0.001);
}

TEST_F(PauseTest, TheGameRunsAgainOnlyWhenEveryHolderHasLetGo) {
  time->SetTimeFast();
  Record(shared.trueUnpause, "unpaused");
  first->Take();
  first->Take();
  second->Take();
  // Two returns by the first holder must not use up the second one's hold, so the game stays
  // locked and no event is heard.
  first->GiveBack();
  first->GiveBack();
  ExpectState(TimeButton::Pause, true);
  EXPECT_THAT(heard, IsEmpty());

  second->GiveBack();
  // The pace from before the first hold comes back, here Fast and not the normal one.
  ExpectState(TimeButton::Fast, false);
  EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(PauseTest, ThePlayersPauseOutlastsAHoldAndEndsWithOnePress) {
  time->SetTimeNormal();
  first->Take();
  // The player pauses twice during the hold. Once the hold ends the pause remains, now unlocked,
  // and a single press must end it.
  time->Pause();
  time->Pause();
  first->GiveBack();
  ExpectState(TimeButton::Pause, false);
  time->SetTimeNormal();
  ExpectState(TimeButton::Play, false);
}

// A player who leaves with an event open must find the game running once the event is answered.
TEST_F(PauseTest, LeavingTheAppPausesARunningGameAndAddsNoHoldToAPausedOne) {
  const std::vector<std::function<void()>> waysToLeave{[&] { tree.NotifyFocusChanged(false); },
                                                       [&] { tree.NotifyAppPaused(true); }};
  for (const auto& leave : waysToLeave) {
    time->SetTimeNormal();
    leave();
    // Leaving twice in a row must still need one press to resume.
    leave();
    ExpectState(TimeButton::Pause, false);
    time->SetTimeNormal();
    ExpectState(TimeButton::Play, false);

    first->Take();
    // The game is already paused by the hold, so leaving must not count as a pause by the player.
    // Giving the hold back is then enough to resume.
    leave();
    first->GiveBack();
    ExpectState(TimeButton::Play, false);
  }
}

TEST_F(PauseTest, AHoldEndedByForcePlayCannotReleaseAnother) {
  shared.disableTimeControls.Raise();
  first->Take();
  shared.forcePlay.Raise();
  ExpectState(TimeButton::Play, false);

  second->Take();
  // This return comes late, since forcePlay has already ended the first hold. A bare count of
  // holds would drop from 1 to 0 here and release the second one.
  first->GiveBack();
  ExpectState(TimeButton::Pause, true);
  second->GiveBack();
  ExpectState(TimeButton::Play, false);
  time->Pause();
  ExpectState(TimeButton::Pause, false);
}

struct CalendarTest : WorldScene {
  void SetDate(int day, int month, int year) {
    shared.currentDay.Set(day);
    shared.currentMonth.Set(month);
    shared.currentYear.Set(year);
  }
};

TEST_F(CalendarTest, NewMonthsAndYearsAreAnnounced) {
  struct Case {
    int day, month, year;
    std::string next;
    std::vector<std::string> events;
  };
  Record(shared.monthPassed, "month");
  Record(shared.yearPassed, "year");
  // At the turn of a year the year is announced before the month. 2024 is a leap year, so 28
  // February leads to the 29th and no month passes.
  for (const Case& row : {Case{31, 12, 1999, "01/01/2000", {"year", "month"}},
                          Case{28, 2, 2024, "29/02/2024", {}}, Case{28, 2, 2023, "01/03/2023", {"month"}}}) {
    SetDate(row.day, row.month, row.year);
    Play(1);
    EXPECT_EQ(topBar.date, row.next);
    EXPECT_EQ(std::exchange(heard, {}), row.events);
  }
}

TEST_F(CalendarTest, AnImpossibleDateIsReportedAndFallsBackToTheStart) {
  // February has no day 30 or 0, and 257 would pass for day 1 if it were cut down to one byte.
  for (const int day : {30, 0, 257}) {
    SetDate(day, 2, 1990);
    StartScene();
    EXPECT_EQ(topBar.date, "01/01/1980");
    // Two further days must add no second report to the one already logged.
    Play(2);
    EXPECT_THAT(std::exchange(log.errors, {}), SizeIs(1));
  }
}

using CaptureTest = CalendarTest;

TEST_F(CaptureTest, TheYearsNotorietyIsCountedBeforeAnyoneReportsIt) {
  struct Report final : GameComponent {
    using GameComponent::GameComponent;
    void OnCreate() override {
      Listen(shared.yearPassed, [this] { notoriety = shared.notorietyProgress.Value(); });
    }
    float notoriety = 0;
  };
  tree.SetScene(1, [this](Object& root) {
    // The reporter is added ahead of the controller, yet it must already see the new year's
    // notoriety when it hears the event.
    root.Add<Report>();
    root.Add<CaptureController>();
    shared.labCount.Set(3);
    shared.routeCount.Set(2);
    shared.notorietyGainMult.Set(0.5F);
  });
  tree.LoadScene(1);
  tree.Settle();
  shared.yearPassed.Raise();
  EXPECT_NEAR(tree.Root().Get<Report>()->notoriety, 0.177F, tolerance);
}

TEST_F(CaptureTest, AContinuedCaptureIsAnnouncedAgainAndNeverStops) {
  Record(shared.captureStarted, "capture");
  shared.captureIncreasePerTick.Set(0.001F);
  shared.captureProgress.Set(0.5F);
  shared.labCount.Set(20);
  SetDate(31, 12, 1986);
  StartScene();
  // Progress goes back to zero after the load, and the capture must carry on regardless: two days
  // at 0.001 give 0.002. Notoriety stays at 0 although a year turns with 20 laboratories counted.
  shared.captureProgress.Set(0);
  Play(2);
  EXPECT_THAT(heard, ElementsAre("capture"));
  EXPECT_EQ(shared.notorietyProgress.Value(), 0);
  EXPECT_NEAR(shared.captureProgress.Value(), 0.002F, tolerance);
}

}  // namespace
}  // namespace game
