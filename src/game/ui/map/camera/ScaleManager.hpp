#pragma once

#include "engine/input/Input.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Turns pinches into the map's zoom, which glides towards what the fingers ask for.
class ScaleManager final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  Vec2 scaleBounds{1, 5};
  float lerpValue = 0.1F;  // The share of the remaining way covered each frame.
  float pinchSensitivity = 2;
  float lowScaleSnapping = 1.2F;  // Zooming out below this goes all the way back.

 private:
  void Update() override;
  void AimAtPinch();

  FloatVariable& gameScale = shared.gameScale;
  const engine::Input& input = Service<engine::Input>();

  float targetScale = 1;
};

}  // namespace game
