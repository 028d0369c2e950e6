#pragma once

#include "engine/input/Input.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Moves the zoomed map under one finger, holds it still between two, and keeps it in view.
class CameraMovement final : public GameComponent {
 public:
  // `screenRect` is the map, and `canvasRect` the part of the canvas that it must go on covering.
  CameraMovement(Object& owner, Object& screenRect, const Object& canvasRect)
      : GameComponent(owner), screenRect(screenRect), canvasRect(canvasRect) {}

  // The map keeps pace with the finger when the product of these two is 60.
  float speed = 1000;
  float dragSensitivity = 0.05F;

  bool scaleAffectsSpeed = false;

  void ClampToViewport();

 private:
  void OnStart() override;
  void Update() override;
  int ExecutionOrder() const override { return -1; }

  void Pan(Vec2 drag);
  void OnZoom(float zoom);
  core::Rect AreaToCover() const;

  FloatVariable& gameScale = shared.gameScale;
  const engine::Input& input = Service<engine::Input>();

  Object& screenRect;
  const Object& canvasRect;
  Vec2 zoomCenter;
};

}  // namespace game
