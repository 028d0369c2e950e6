/*
 * Makes one owner's claim on the pause idempotent: `held` lets only a real change force the pause
 * and raise an event.
 */
#include "game/world/PauseHold.hpp"

#include <utility>

namespace game {

PauseHold::PauseHold(engine::Component& owner, Shared& shared)
    : paused(shared.paused),
      enableTimeControls(shared.enableTimeControls),
      disableTimeControls(shared.disableTimeControls) {
  // Only the flag is cleared, so a later GiveBack does nothing.
  owner.Listen(shared.forcePlay, [this] { held = false; });
}

void PauseHold::Take() {
  if (!std::exchange(held, true)) {
    paused.Force(true);
    disableTimeControls.Raise();
  }
}

void PauseHold::GiveBack() {
  if (std::exchange(held, false)) {
    paused.Force(false);
    enableTimeControls.Raise();
  }
}

}  // namespace game
