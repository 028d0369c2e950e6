#include "game/world/TimeManager.hpp"

#include <algorithm>
#include <utility>

namespace game {

void TimeManager::Pause() {
  if (!std::exchange(playerPaused, true)) {
    paused.Force(true);
  }
}

void TimeManager::OnCreate() {
  Listen(enableTimeControls, &TimeManager::EnableTimeControls);
  Listen(disableTimeControls, &TimeManager::DisableTimeControls);
  Listen(forcePlay, &TimeManager::ForcePlay);
  Listen(paused.changed, &TimeManager::OnPauseChanged);
  Listen(tickTime.changed, &TimeManager::RefreshButtons);
  Pause();
}

// A saved game may name any speed, and the tick loop would wait out even an endless day.
void TimeManager::OnStart() {
  tickTime.Set(std::clamp(tickTime.Value(), fastTime, normalTime));
}

void TimeManager::OnFocusChanged(bool focused) {
  if (!focused) {
    PauseIfRunning();
  }
}

void TimeManager::OnAppPaused(bool appPaused) {
  if (appPaused) {
    PauseIfRunning();
  }
}

// Leaving the app stops a running game as the player's pause; a game already held stays held, and runs again
// when that hold ends.
void TimeManager::PauseIfRunning() {
  if (!paused.Value()) {
    Pause();
  }
}

void TimeManager::PlayAt(float secondsPerTick) {
  tickTime.Set(secondsPerTick);
  if (std::exchange(playerPaused, false)) {
    paused.Set(false);
  }
}

void TimeManager::EnableTimeControls() {
  disableTimeControlsStack = std::max(disableTimeControlsStack - 1, 0);
  RefreshButtons();
}

void TimeManager::DisableTimeControls() {
  ++disableTimeControlsStack;
  RefreshButtons();
}

void TimeManager::ForcePlay() {
  disableTimeControlsStack = 0;
  pauseStack = 0;
  paused.Force(false);
}

void TimeManager::OnPauseChanged(bool pausing) {
  if (std::exchange(masterPause, false)) {
    return;
  }
  if (pausing) {
    ++pauseStack;
  } else {
    ReleaseHold();
  }
  RefreshButtons();
}

void TimeManager::ReleaseHold() {
  pauseStack = std::max(pauseStack - 1, 0);
  if (pauseStack > 0) {
    masterPause = true;
    paused.Force(true);
    return;
  }
  playerPaused = false;
  changeEventMusicParameter.Raise(0);
  trueUnpause.Raise();
}

void TimeManager::RefreshButtons() {
  const TimeButton speed = tickTime.Value() <= fastTime ? TimeButton::Fast : TimeButton::Play;
  buttons.SelectButton(paused.Value() ? TimeButton::Pause : speed);
  buttons.SetLocked(disableTimeControlsStack > 0);
}

}  // namespace game
