#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

enum class TimeButton { Pause, Play, Fast };

// The three time buttons, as the time manager sees them.
class TimeButtons {
 public:
  virtual ~TimeButtons() = default;

  // Draws this button as selected, and the other two as not.
  virtual void SelectButton(TimeButton button) = 0;

  // While locked, play and fast cannot be pressed; pause always can.
  virtual void SetLocked(bool locked) = 0;
};

// Owns the speed of the game and its pause. Every notification of `paused` takes or gives back one hold, and
// the game runs when none is left; listeners must therefore read the variable, not the value they are sent.
class TimeManager final : public GameComponent {
 public:
  TimeManager(Object& owner, TimeButtons& buttons) : GameComponent(owner), buttons(buttons) {}

  // Seconds per tick.
  float normalTime = 0.4F;
  float fastTime = 0.2F;

  void SetTimeNormal() { PlayAt(normalTime); }
  void SetTimeFast() { PlayAt(fastTime); }
  void Pause();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocusChanged(bool focused) override;
  void OnAppPaused(bool appPaused) override;
  void PauseIfRunning();

  void PlayAt(float secondsPerTick);
  void EnableTimeControls();
  void DisableTimeControls();
  void ForcePlay();
  void OnPauseChanged(bool pausing);
  void ReleaseHold();
  void RefreshButtons();

  FloatVariable& tickTime = shared.tickTime;
  BoolVariable& paused = shared.paused;
  VoidEvent& enableTimeControls = shared.enableTimeControls;
  VoidEvent& disableTimeControls = shared.disableTimeControls;
  VoidEvent& forcePlay = shared.forcePlay;
  VoidEvent& trueUnpause = shared.trueUnpause;
  FloatEvent& changeEventMusicParameter = shared.changeEventMusicParameter;

  TimeButtons& buttons;
  int disableTimeControlsStack = 0;
  int pauseStack = 0;
  bool playerPaused = false;  // One of the holds is the player's own.
  bool masterPause = false;   // The next notification is the echo of our own write.
};

}  // namespace game
