#pragma once

#include "engine/scene/Component.hpp"
#include "game/state/Shared.hpp"

namespace game {

// One modal's claim on the pause: while it is held the game stands still and cannot be started by the time
// buttons. Declare it as a member, `PauseHold pauseHold{*this, shared};`.
class PauseHold {
 public:
  PauseHold(engine::Component& owner, Shared& shared);
  PauseHold(const PauseHold&) = delete;
  PauseHold& operator=(const PauseHold&) = delete;

  // Taking what is held, or giving back what is not, does nothing. `forcePlay` ends every hold.
  void Take();
  void GiveBack();

 private:
  BoolVariable& paused;
  VoidEvent& enableTimeControls;
  VoidEvent& disableTimeControls;

  bool held = false;
};

}  // namespace game
