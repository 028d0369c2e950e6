#pragma once

#include <string_view>
#include <vector>

#include "engine/overlay/Tutorial.hpp"
#include "engine/scene/Component.hpp"
#include "engine/shared/Event.hpp"

namespace engine {

// Takes one tutorial at a time through its stages. A stage's actions may themselves move on, stop the
// tutorial or start another.
class OverlayManager final : public Component {
 public:
  using Component::Component;

  std::vector<Tutorial> tutorials;

  VoidEvent stageChanged;
  Event<const Tutorial&> finished;  // It went past its last stage; one that is stopped never does.

  Tutorial* Find(std::string_view name);
  // Both are null while no tutorial runs.
  const Tutorial* RunningTutorial() const { return running; }
  const Stage* CurrentStage() const { return running != nullptr ? &running->stages[stageIndex] : nullptr; }

  void Start(std::string_view name);
  void Stop();
  void NextStage() { GoToStage(stageIndex + 1); }
  void GoToStage(std::size_t index);

  // Ends the stage with the next update, by when whatever the player did has had its effect.
  void Fulfil() { fulfilled = true; }
  bool IsFulfilled() const { return fulfilled; }
  void Signal(std::string_view signal);

 private:
  void Update() override;
  void EnterStage();
  void Finish();

  const Tutorial* running = nullptr;
  std::size_t stageIndex = 0;
  int moves = 0;  // Tells a stage that one of its own actions has left it.
  int signalsHeard = 0;
  bool fulfilled = false;
};

}  // namespace engine
