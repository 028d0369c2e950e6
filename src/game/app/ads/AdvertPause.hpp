#pragma once

#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// Holds the game while its object is shown. The object outlasts scenes but a hold must not, or it would be
// given back to a game that it was never taken from: so the hold is kept in the scene.
class AdvertPause final : public GameComponent {
 public:
  using GameComponent::GameComponent;

 private:
  struct SceneHold final : GameComponent {
    using GameComponent::GameComponent;

    PauseHold pauseHold{*this, shared};
  };

  void OnEnable() override {
    if (!scene) {
      scene = &Tree().Root().Add<SceneHold>();
    }
    scene->pauseHold.Take();
  }

  void OnDisable() override {
    if (scene) {
      scene->pauseHold.GiveBack();
    }
  }

  engine::Ref<SceneHold> scene;
};

}  // namespace game
