/*
 * Subscribes a component to the game manager on creation and unsubscribes it on destruction.
 */
#include "game/world/TickBehavior.hpp"

#include "game/world/GameManager.hpp"

namespace game {

void TickBehavior::OnCreate() {
  GameManager::Subscribe(*this);
}

void TickBehavior::OnDestroy() {
  GameManager::Unsubscribe(*this);
}

}  // namespace game
