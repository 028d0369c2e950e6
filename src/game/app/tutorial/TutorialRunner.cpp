/*
 * Starts tutorials by id and chains them: when one finishes, its follower is requested through the
 * shared event, which leads back to ShowTutorial. Requests from the event therefore pass the same
 * check for tutorials already seen.
 */
#include "game/app/tutorial/TutorialRunner.hpp"

#include "core/Log.hpp"

namespace game {
namespace {

constexpr const char* closingStage = "Completion";

}  // namespace

void TutorialRunner::ShowTutorial(const std::string& id) {
  if (prefs.Contains(id)) {
    return;
  }
  if (engine::Tutorial* tutorial = FindOrReport(id)) {
    // Recorded and saved before it runs, so a tutorial broken off halfway counts as seen. An
    // unknown id is never recorded.
    prefs.Add(id);
    SavePrefs();
    Run(*tutorial);
  }
}

void TutorialRunner::RepeatTutorial(const std::string& id) {
  if (engine::Tutorial* tutorial = FindOrReport(id)) {
    Run(*tutorial);
  }
}

std::string TutorialRunner::RunningTutorial() const {
  const engine::Tutorial* running = manager.RunningTutorial();
  return running != nullptr ? running->name : "";
}

void TutorialRunner::OnStart() {
  if (clearOnStart) {
    Clear();
  }
  TutorialPrefsHolder::OnStart();
  Listen(showTutorial, &TutorialRunner::ShowTutorial);
  Listen(manager.finished, &TutorialRunner::ShowFollower);
  ShowTutorial("Tutorial Intro");
}

void TutorialRunner::ShowFollower(const engine::Tutorial& finished) {
  if (!finished.next.empty()) {
    showTutorial.Raise(finished.next);
  }
}

engine::Tutorial* TutorialRunner::FindOrReport(const std::string& id) {
  engine::Tutorial* tutorial = manager.Find(id);
  if (tutorial == nullptr) {
    core::LogError("[TutorialRunner] There is no tutorial '{}'", id);
  }
  return tutorial;
}

// The hold comes before the start, since the very first stage may already give it back.
void TutorialRunner::Run(engine::Tutorial& tutorial) {
  // The added stage stays in the tutorial, so the check on the last stage's name keeps a repeat
  // from adding a second one.
  if (tutorial.stages.empty() || tutorial.stages.back().name != closingStage) {
    tutorial.stages.push_back(engine::Stage::Doing(closingStage, [this] { OnTutorialCompleted(); }));
  }
  HoldTime();
  manager.Start(tutorial.name);
}

}  // namespace game
