/*
 * Builds an ordinary gameplay scene, turns it into practice and lays the tutorial over it. Days
 * and years in the game become signals to the OverlayManager, and the tutorial texts name actions
 * that Vocabulary maps to calls on the manager, the runner, the clock and the farewell page. The
 * texts are loaded after all of these exist, because the actions hold references to them.
 */
#include "game/scenes/tutorial/TutorialScene.hpp"

#include "core/Record.hpp"
#include "game/app/tutorial/TutorialManager.hpp"
#include "game/app/tutorial/TutorialRunner.hpp"
#include "game/scenes/GameplayScene.hpp"
#include "game/scenes/tutorial/TutorialOverlay.hpp"
#include "game/ui/theme/SceneFade.hpp"
#include "game/world/TimeManager.hpp"

namespace game {
namespace {

// Fits an action without an argument to the form that the vocabulary expects, where each entry of
// the text is turned into an action. The entry is ignored.
auto PlainAction(engine::StageAction action) {
  return [action = std::move(action)](const core::JsonValue& /*entry*/) { return action; };
}

template <class Target, class Argument>
auto ActionWithArgument(Target& target, void (Target::*method)(Argument)) {
  return [&target, method](const core::JsonValue& entry) -> engine::StageAction {
    // The argument is read once, when the entry is turned into an action, and the action keeps its
    // own copy. Reference and const are stripped from the type because a method may take a const
    // reference, which could not be stored or read into.
    std::remove_cvref_t<Argument> argument{};
    core::ReadJson(entry["with"], argument);
    return [&target, method, argument] { (target.*method)(argument); };
  };
}

// The names on the left are those the tutorial texts use, so renaming one here means changing the
// texts too. The signals must match the strings passed to Signal in BuildTutorialScene.
engine::TutorialVocabulary Vocabulary(TutorialManager& manager, TutorialRunner& runner, TimeManager& time,
                                      Object& farewell) {
  return {.actions =
              {
                  {"AddMoney", ActionWithArgument(manager, &TutorialManager::AddMoney)},
                  {"DisplayEventByName", ActionWithArgument(manager, &TutorialManager::DisplayEventByName)},
                  {"SetMoneyForTutorial", ActionWithArgument(manager, &TutorialManager::SetMoneyForTutorial)},
                  {"SetPersonality", ActionWithArgument(manager, &TutorialManager::SetPersonality)},
                  {"StartTutorialByName", ActionWithArgument(runner, &TutorialRunner::StartTutorialByName)},
                  {"ResumeTutorial", PlainAction([&manager] { manager.ResumeTutorial(); })},
                  {"SkipToYearEnd", PlainAction([&manager] { manager.SkipToYearEnd(); })},
                  {"HoldTime", PlainAction([&runner] { runner.HoldTime(); })},
                  {"ReleaseTime", PlainAction([&runner] { runner.ReleaseTime(); })},
                  {"Pause", PlainAction([&time] { time.Pause(); })},
                  {"SetTimeFast", PlainAction([&time] { time.SetTimeFast(); })},
                  {"Farewell", PlainAction([&farewell] { farewell.SetActive(true); })},
              },
          .signals = {"Day", "Year"}};
}

void MakePractice(const Gameplay& game) {
  game.saving.isPractice = true;
  game.events.opensDatedEvents = false;
  // A tutorial holds the time throughout, and it is the overlay that says what may be tapped.
  game.topBar.lockedWithTime.controlButtons.clear();
}

}  // namespace

void BuildTutorialScene(Object& root) {
  const Gameplay game = BuildGameplay(root);
  MakePractice(game);

  const Ui layer = Ui(root).OnLayer("Tutorial Layer", Layer::Tutorial);
  Shared& shared = layer.Catalogue();
  auto& stages = layer.Add<engine::OverlayManager>();
  // A change in the number of ticks run counts as a day for the stages.
  stages.Listen(shared.ticksRun.changed, [&stages] { stages.Signal("Day"); });
  stages.Listen(shared.yearPassed, [&stages] { stages.Signal("Year"); });

  auto& runner = layer.Add<TutorialRunner>();
  runner.clearOnStart = true;
  runner.Listen(shared.yearPassed, &TutorialRunner::OnYearPassed);
  // The route builder asks the runner through this reference, so the runner must live as long as
  // the route builder can call it.
  game.routeBuilder.runningTutorial = [&runner] { return runner.RunningTutorial(); };

  auto& manager = layer.Add<TutorialManager>(game.eventDialog, runner, stages);
  manager.startingMoney = 16000;

  BuildTutorialOverlay(layer, stages, game.saving);
  Object& farewell = BuildTutorialFarewell(layer, game.saving);
  // The farewell page is built just before this, so that the "Farewell" action has an object to
  // make active.
  stages.tutorials = engine::LoadTutorials(layer.Service<engine::Resources>().LoadTexts("Tutorials"),
                                           Vocabulary(manager, runner, game.time, farewell));
  FadeInScene(root);
}

}  // namespace game
