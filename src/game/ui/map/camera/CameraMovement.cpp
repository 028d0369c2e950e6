#include "game/ui/map/camera/CameraMovement.hpp"

#include <glm/common.hpp>

#include <cmath>

namespace game {

void CameraMovement::ClampToViewport() {
  const core::Rect map =
      core::Rect::Around(screenRect.WorldPosition(), screenRect.Size() * gameScale.Value());
  const core::Rect area = AreaToCover();
  const Vec2 offset = glm::max(area.max - map.max, 0.0F) - glm::max(map.min - area.min, 0.0F);
  screenRect.SetWorldPosition(map.Center() + offset);
}

void CameraMovement::OnStart() {
  Listen(gameScale.changed, &CameraMovement::OnZoom);
}

void CameraMovement::Update() {
  if (input.FreeFingerCount() > 1) {
    zoomCenter = input.GestureCenter();
  } else if (!core::Approximately(gameScale.Value(), 1)) {
    Pan(input.ScreenDelta() * dragSensitivity);
  }
}

// A drag is already a distance per frame, so the frame's real length would make the map slip from the finger.
void CameraMovement::Pan(Vec2 drag) {
  constexpr float leastDrag = 0.01F;
  constexpr float nominalFramesPerSecond = 60;
  if (std::abs(drag.x) > leastDrag || std::abs(drag.y) > leastDrag) {
    const float factor = speed / nominalFramesPerSecond * (scaleAffectsSpeed ? gameScale.Value() : 1);
    screenRect.SetWorldPosition(screenRect.WorldPosition() + drag * factor);
    ClampToViewport();
  }
}

void CameraMovement::OnZoom(float zoom) {
  screenRect.SetWorldPosition(
      core::Lerp(zoomCenter, screenRect.WorldPosition(), zoom / gameScale.Previous()));
  ClampToViewport();
}

// Near a zoom of 1 the area grows to the whole of the centred map, which draws the map back to the middle.
core::Rect CameraMovement::AreaToCover() const {
  constexpr float freelyMovingZoom = 1.2F;
  const float freedom = core::Clamp01((gameScale.Value() - 1) / (freelyMovingZoom - 1));
  const core::Rect home = screenRect.LocalRect().Moved(screenRect.Parent()->WorldPosition());
  const core::Rect canvas = canvasRect.WorldRect();
  return {core::Lerp(home.min, canvas.min, freedom), core::Lerp(home.max, canvas.max, freedom)};
}

}  // namespace game
