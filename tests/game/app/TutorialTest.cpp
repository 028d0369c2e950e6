/*
 * Plays the game's tutorial through a driver and checks what it records, how it pauses the game
 * and what it keeps in view. The fixture taps its way into the tutorial before each test. The
 * tests then raise shared events or call the runner, the manager and the stages directly, and read
 * the outcome from shared variables, the current stage and the data folder. The last test builds a
 * driver of its own for each screen size.
 */
#include <gmock/gmock.h>

#include "engine/overlay/OverlayLayout.hpp"
#include "engine/overlay/Spotlight.hpp"
#include "engine/overlay/StageCard.hpp"
#include "game/app/tutorial/TutorialManager.hpp"
#include "game/app/tutorial/TutorialRunner.hpp"
#include "game/state/SceneIndex.hpp"
#include "game/world/TimeManager.hpp"
#include "playtest/driver/Driver.hpp"
#include "support/LogRecorder.hpp"

namespace tests {
namespace {

// The tutorial at its first stage, with no pause but its own.
class Tutorial : public testing::Test {
 protected:
  static playtest::Driver& Entered(playtest::Driver& app) {
    app.Tap("Consent Accept");
    app.Tap("Tutorial");
    app.Wait(1);
    app.Find<game::TimeManager>().SetTimeNormal();
    return app;
  }

  // Starts the named tutorial afresh, whether or not it was seen before, and steps on until
  // stepping past the last stage leaves none running.
  void RunToEnd(const std::string& name) {
    runner.RepeatTutorial(name);
    while (stages.RunningTutorial() != nullptr) {
      stages.NextStage();
    }
  }

  // Reads the list back from the data folder, so it shows what has been saved and not what the
  // runner remembers.
  std::vector<std::string> Recorded() {
    return game::TutorialPrefsStorage::LoadOrCreate({app.DataFolder()}, "").seenIds;
  }

  playtest::Driver app;
  // Members are initialised in the order declared. Entering the tutorial here, after app and
  // before the lookups below, is what puts the objects they look for in the scene.
  game::Shared& shared = Entered(app).Shared();
  game::TutorialRunner& runner = app.Find<game::TutorialRunner>();
  game::TutorialManager& manager = app.Find<game::TutorialManager>();
  engine::OverlayManager& stages = app.Find<engine::OverlayManager>();
};

TEST_F(Tutorial, IsRecordedAsItStartsAndShownOnlyOnce) {
  shared.showTutorial.Raise("Tutorial Route");
  shared.showTutorial.Raise("Tutorial Intro");
  // Repeating ignores the record and does not add to it, so this name is missing from the list
  // below. Route, already recorded, must then fail to replace it.
  runner.RepeatTutorial("Tutorial Reroute 2");
  shared.showTutorial.Raise("Tutorial Route");
  EXPECT_EQ(runner.RunningTutorial(), "Tutorial Reroute 2");
  EXPECT_THAT(Recorded(), testing::ElementsAre("Tutorial Intro", "Tutorial Route"));
}

TEST_F(Tutorial, GivesBackItsOwnHoldAndNoOtherHoweverItWasStoppedOrRepeated) {
  stages.Stop();
  // The new entry, with its copy of the intro's first stage, is complete before push_back runs, so
  // it does not matter if the list has to move its storage.
  stages.tutorials.push_back({"Short", "TUTORIAL_NEXT", "", {stages.Find("Tutorial Intro")->stages.front()}});
  runner.RepeatTutorial("Short");
  EXPECT_TRUE(shared.paused.Value());
  // This starts the tutorial again while it is still running. One ending must be enough to let the
  // game go on, so the second start may not add a second hold.
  RunToEnd("Short");
  EXPECT_FALSE(shared.paused.Value());
  // One stage was put in and the tutorial has started twice. Two stages mean that one was added in
  // all, not one for each start.
  EXPECT_EQ(stages.Find("Short")->stages.size(), 2U);

  runner.RepeatTutorial("Short");
  shared.forcePlay.Raise();
  manager.DisplayEventByName("The Incorruptible Nose_Andes");
  stages.NextStage();
  // The pause in force once the event is on display must outlast the tutorial's step to its next
  // stage.
  EXPECT_TRUE(shared.paused.Value());
}

TEST_F(Tutorial, ANameThatMeansNothingIsLoggedAndChangesNothing) {
  const LogRecorder log;
  runner.ShowTutorial("Tutorial Juggling");
  runner.RepeatTutorial("Tutorial Juggling");
  for (const char* argument :
       {"", "The Incorruptible Nose", "The Incorruptible Nose_Atlantis", "Rain_Andes"}) {
    manager.DisplayEventByName(argument);
  }
  // Two errors come from the unknown tutorial name and one from each of the four event arguments:
  // nothing, no region, an unknown region and an unknown event.
  EXPECT_EQ(log.errors.size(), 6U);
  EXPECT_EQ(runner.RunningTutorial(), "Tutorial Intro");
  EXPECT_THAT(Recorded(), testing::ElementsAre("Tutorial Intro"));
  // One completion sets the game running, which shows that the failed calls left no further hold
  // behind.
  runner.OnTutorialCompleted();
  EXPECT_FALSE(shared.paused.Value());
}

TEST_F(Tutorial, EachTopUpIsExplainedOnceAndEveryOneLetsTheLessonGoOn) {
  // Each row gives the money before, the stage reached and the money after. The order matters,
  // since explanations already given are remembered from one repeat to the next: the third top-up
  // from 0 still pays 20000 but goes straight to the upgrades.
  const std::tuple<float, const char*, float> steps[] = {{25000, "Open Upgrades", 25000},
                                                         {0, "First Top Up", 20000},
                                                         {0, "Second Top Up", 20000},
                                                         {0, "Open Upgrades", 20000}};
  for (const auto& [before, stage, after] : steps) {
    shared.currentMoney.Set(before);
    runner.RepeatTutorial("Tutorial Reroute");
    EXPECT_EQ(stages.CurrentStage()->name, stage);
    EXPECT_EQ(shared.currentMoney.Value(), after);
  }
}

TEST_F(Tutorial, NoPinchCarriesTheHighlightedRegionAway) {
  using Phase = engine::Touch::Phase;
  app.Tap("Next");
  app.Wait(1);
  const core::Vec2 centre = app.Find<engine::Spotlight>().Target()->WorldRect().Center();
  // Two fingers land 20 units apart around the region and spread to 80, which would be a fourfold
  // zoom if the map took it.
  for (const auto& [phase, reach] : {std::pair{Phase::Down, 10.0F}, {Phase::Move, 40.0F}}) {
    app.Runtime().input.Handle({phase, 0, centre + core::Vec2{0, reach}});
    app.Runtime().input.Handle({phase, 1, centre - core::Vec2{0, reach}});
    app.Wait(0.5F);
  }
  EXPECT_EQ(shared.gameScale.Value(), 1);
}

TEST_F(Tutorial, NoAdvertInterruptsIt) {
  app.Wait(40);
  // Without an advert ready the test would prove nothing, so it stops here if there is none.
  ASSERT_TRUE(shared.interstitialReady.Value());
  manager.DisplayEventByName("The Incorruptible Nose_Andes");
  app.Find<game::EventPanelUI>().ResponsePressed(0);
  app.Wait(1);
  // The card's button can be reached only if no advert lies over it.
  EXPECT_TRUE(app.CanTap("Next"));
}

TEST_F(Tutorial, EndsByOfferingANewGameThatStartsFromTheUsualValues) {
  stages.Start("Tutorial Notoriety");
  stages.GoToStage(stages.RunningTutorial()->stages.size() - 1);
  app.Tap("New Game");
  app.Frame();
  EXPECT_EQ(app.Runtime().tree.ActiveScene(), game::scene_index::gameplay);
  // Compared with Initial() and not with numbers, so that the test still holds when the starting
  // values are retuned.
  EXPECT_EQ(shared.currentMoney.Value(), shared.currentMoney.Initial());
  EXPECT_EQ(shared.longTickInterval.Value(), shared.longTickInterval.Initial());
}

// Touches what the tutorial highlights until it stands at that stage.
void FollowTo(playtest::Driver& app, std::string_view stage) {
  const auto& stages = app.Find<engine::OverlayManager>();
  const auto& card = app.Find<engine::StageCard>();
  const bool reached = app.WaitUntil(
      [&] {
        // The stage is looked at before anything is touched, so the tutorial is not carried past
        // the one wanted. There may be no current stage, hence the null check.
        if (stages.CurrentStage() != nullptr && stages.CurrentStage()->name == stage) {
          return true;
        }
        if (const engine::Object* wanted = card.WantedControl()) {
          app.TryTap(wanted->name);
        }
        return false;
      },
      300);
  // A failed ASSERT leaves this function only. The calling test goes on with whatever stage it
  // has.
  ASSERT_TRUE(reached) << stage;
}

// The card keeps off what a stage names for it to keep clear, and the hand off the words beside what it
// points at, such as a region's description below its build button, on the narrowest screen and the widest.
TEST(TutorialCard, LeavesInViewWhatTheStageSpeaksOf) {
  for (const core::Vec2& size : {core::Vec2{1920, 1080}, core::Vec2{2400, 1080}, core::Vec2{1440, 1080}}) {
    playtest::Driver app({.size = size});
    app.Tap("Consent Accept");
    app.Tap("Tutorial");
    const auto& spotlight = app.Find<engine::Spotlight>();
    const auto& stages = app.Find<engine::OverlayManager>();
    // Listed in the order the tutorial reaches them, because FollowTo can only go forward.
    for (const char* stage : {"Build", "Readings", "Lab Upgrade", "Prediction"}) {
      FollowTo(app, stage);
      app.Wait(1);
      std::vector<core::Rect> clear;
      for (const std::string& path : stages.CurrentStage()->clear) {
        // A path that finds nothing would otherwise be dereferenced on the next line.
        ASSERT_NE(spotlight.FindShown(path), nullptr) << path;
        clear.push_back(spotlight.FindShown(path)->WorldRect());
      }
      // A region is kept clear as the box around it, whose corners the card may brush where room is short.
      const core::Rect card = app.Top().Find("Stage Card")->WorldRect();
      // The overlap allowed is a hundredth of the card's own area: a card of 500 by 300 may cover
      // 1500 square units.
      EXPECT_LT(engine::SharedAreaWithAll(card, clear), 0.01F * card.Width() * card.Height())
          << stage << " at " << size.x;
      const engine::Object& pointer = *app.Top().Find("Pointer");
      const std::vector<core::Rect> words = spotlight.WordsBeside(spotlight.Holes());
      // A hidden pointer passes. One that is shown may not cover any part of the words.
      EXPECT_TRUE(!pointer.IsShown() || engine::SharedAreaWithAll(pointer.WorldRect(), words) == 0)
          << stage << " at " << size.x;
    }
  }
}

}  // namespace
}  // namespace tests
