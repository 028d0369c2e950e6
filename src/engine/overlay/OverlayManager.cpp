/*
 * Takes one tutorial at a time through its stages. GoToStage enters a stage, or finishes past the
 * last one, and Update moves on once the stage is fulfilled. `moves` rises with every entry and
 * stop, which tells a stage still being entered that it has been overtaken.
 */
#include "engine/overlay/OverlayManager.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Tutorial* OverlayManager::Find(std::string_view name) {
  const auto tutorial = std::ranges::find(tutorials, name, &Tutorial::name);
  return tutorial != tutorials.end() ? &*tutorial : nullptr;
}

void OverlayManager::Start(std::string_view name) {
  Stop();
  // An unknown name leaves nothing running, and GoToStage then returns at once.
  running = Find(name);
  GoToStage(0);
}

void OverlayManager::Stop() {
  ++moves;
  running = nullptr;
  stageChanged.Raise();
}

void OverlayManager::GoToStage(std::size_t index) {
  if (running == nullptr) {
    return;
  }
  stageIndex = index;
  index < running->stages.size() ? EnterStage() : Finish();
}

void OverlayManager::Signal(std::string_view signal) {
  const Stage* stage = CurrentStage();
  if (stage != nullptr && stage->await == signal && ++signalsHeard >= stage->times) {
    Fulfil();
  }
}

void OverlayManager::Update() {
  if (std::exchange(fulfilled, false)) {
    NextStage();
  }
}

void OverlayManager::EnterStage() {
  const int move = ++moves;
  signalsHeard = 0;
  fulfilled = false;
  // A copy, since an action may add to the stages.
  const Stage stage = *CurrentStage();
  for (const StageAction& action : stage.actions) {
    action();
    // The action stopped the tutorial or went to another stage, so the rest of this one is
    // dropped.
    if (moves != move) {
      return;
    }
  }
  // A stage without text only runs its actions and gives way to the next.
  stage.text.empty() ? NextStage() : stageChanged.Raise();
}

void OverlayManager::Finish() {
  // Kept because Stop clears `running`; listeners hear of the end when nothing runs any more.
  const Tutorial& tutorial = *running;
  Stop();
  finished.Raise(tutorial);
}

}  // namespace engine
