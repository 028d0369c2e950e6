#pragma once

#include <array>

#include "engine/ui/Control.hpp"
#include "engine/ui/Text.hpp"
#include "game/world/GameDateDisplay.hpp"
#include "game/world/TimeManager.hpp"

namespace game {

// The date and the three time buttons of the top bar.
class TimePanelUI final : public engine::Component, public DateLabel, public TimeButtons {
 public:
  TimePanelUI(Object& owner, engine::Text& date, engine::Button& pause, engine::Button& play,
              engine::Button& fast)
      : Component(owner), date(date), pauseButton(pause), playButton(play), fastButton(fast) {}

  // Whether any hold is left on the time controls, told after every change to them.
  VoidEvent controlsLocked;
  VoidEvent controlsFreed;

  void ShowDate(const std::string& text) override { date.Set(text); }

  void SelectButton(TimeButton button) override {
    pauseButton.SetSelected(button == TimeButton::Pause);
    playButton.SetSelected(button == TimeButton::Play);
    fastButton.SetSelected(button == TimeButton::Fast);
  }

  void SetLocked(bool locked) override {
    playButton.SetInteractable(!locked);
    fastButton.SetInteractable(!locked);
    (locked ? controlsLocked : controlsFreed).Raise();
  }

 private:
  engine::Text& date;
  engine::Button& pauseButton;
  engine::Button& playButton;
  engine::Button& fastButton;
};

}  // namespace game
