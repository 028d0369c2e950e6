#pragma once

#include <string>

#include "engine/overlay/OverlayManager.hpp"
#include "game/save/TutorialClearer.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// Shows each tutorial once per progress file, and holds the game still until it is complete. Its object
// also carries the overlay's manager.
class TutorialRunner final : public TutorialPrefsHolder {
 public:
  using TutorialPrefsHolder::TutorialPrefsHolder;

  bool clearOnStart = false;

  void ShowTutorial(const std::string& id);
  void StartTutorialByName(const std::string& name) { ShowTutorial(name); }
  // Shows it whether it has been seen or not, and records nothing.
  void RepeatTutorial(const std::string& id);
  // Empty while none runs.
  std::string RunningTutorial() const;

  void OnYearPassed() { ShowTutorial("Tutorial Notoriety"); }
  void OnTutorialCompleted() { ReleaseTime(); }
  void Clear() { ClearPrefs(); }

  // For the stages that show the game in motion, and those that follow them.
  void ReleaseTime() { pauseHold.GiveBack(); }
  void HoldTime() { pauseHold.Take(); }

 private:
  void OnStart() override;
  void ShowFollower(const engine::Tutorial& finished);
  engine::Tutorial* FindOrReport(const std::string& id);
  void Run(engine::Tutorial& tutorial);

  StringEvent& showTutorial = shared.showTutorial;

  engine::OverlayManager& manager = *Owner().Get<engine::OverlayManager>();
  // One hold serves them all: a tutorial that stops another takes its hold over.
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
