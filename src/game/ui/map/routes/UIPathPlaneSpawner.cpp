/*
 * Runs one routine that repeats a flight: choose a bend, wait for a free take-off, lay the path,
 * move the plane each frame, remove it and rest. The path is kept in the owner's own plane and may
 * run past the map's edge; a point is brought back onto the map when the plane is placed there.
 * Enabling starts the routine, and disabling stops it and takes its plane away.
 */
#include "game/ui/map/routes/UIPathPlaneSpawner.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Image.hpp"
#include "game/ui/map/MapMark.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// A start not seen before has a free time of 0, so a plane may leave it at once. With a spacing of
// 2, bookings at 10, 10 and 11 wait 0, 2 and 3 seconds.
float Runways::Book(const engine::Object& start, double now) {
  double& free = nextFree[&start];
  const double takeOff = std::max(free, now);
  free = takeOff + spacing;
  return static_cast<float>(takeOff - now);
}

void UIPathPlaneSpawner::Refresh() {
  RebuildPathFromCurrentState();
  RestartRunner();
}

void UIPathPlaneSpawner::RestartRunner() {
  if (IsActive()) {
    RemovePlane();
    RestartRoutine(runner, RunLoop());
  }
}

void UIPathPlaneSpawner::Update() {
  if (resampleEveryFrame) {
    RebuildPathFromCurrentState();
  }
}

void UIPathPlaneSpawner::OnDisable() {
  runner.Stop();
  RemovePlane();
}

Routine UIPathPlaneSpawner::RunLoop() {
  constexpr float least = 0.001F;
  do {
    PickRandomControlParam();
    if (const float wait = runways && start ? runways->Book(*start, Time().RealTime()) : 0; wait > 0) {
      co_await RealSeconds{wait};
    }
    // Laid after the wait, so that the flight starts from where its ends lie at take-off.
    RebuildPathFromCurrentState();
    if (!PreparePlane()) {
      co_return;
    }
    const bool reversed = pingPong && reverseCycle;
    // The sign of the speed is dropped: 440 units at -220 take 2 seconds. The floors keep both
    // divisions off zero.
    const float duration = std::max(path.Length() / std::max(std::abs(speedPixelsPerSecond), least), least);
    for (float elapsed = 0;;) {
      elapsed += paused.Value() ? 0 : Time().RealDelta();
      const float flown = EaseInOut01(elapsed / duration);
      UpdatePlaneTransform(path.Length() * (reversed ? 1 - flown : flown), reversed);
      if (elapsed >= duration) {
        break;
      }
      co_await NextFrame{};
      if (!activePlane) {
        co_return;
      }
    }
    RemovePlane();
    co_await RealSeconds{VisualRandom().Float(gapSecondsRange.x, gapSecondsRange.y)};
    reverseCycle = pingPong && !reverseCycle;
  } while (loop);
}

void UIPathPlaneSpawner::RebuildPathFromCurrentState() {
  constexpr int fewestSamples = 8;
  constexpr int mostSamples = 256;
  path = {};
  if (start && end) {
    const Vec2 from = ToLocalCentered(*start);
    // With a map 1000 wide, a leg from x = 450 to -450 ends at 550 instead, 100 units away rather
    // than 900.
    const Vec2 to = wrap.Near(ToLocalCentered(*end), from);
    path = Polyline::Quadratic(from, ComputeControlPoint(from, to, controlParam), to,
                               std::clamp(samples, fewestSamples, mostSamples));
  }
}

Vec2 UIPathPlaneSpawner::ComputeControlPoint(Vec2 from, Vec2 to, float param) const {
  // A quarter turn of the leg, and as long. From (0, 0) to (100, 0), a param of 1 and a bias of
  // 0.5 give the control point (50, 25).
  const Vec2 left{from.y - to.y, to.x - from.x};
  return (from + to + left * std::clamp(param, -1.0F, 1.0F) * std::max(curveBias, 0.0F)) / 2.0F;
}

Vec2 UIPathPlaneSpawner::ToLocalCentered(const Object& rect) const {
  return Owner().ToWorld().Inverse()(rect.WorldRect().Center());
}

bool UIPathPlaneSpawner::PreparePlane() {
  if (!planeTexture || path.Length() <= 0) {
    return false;
  }
  activePlane = &Owner().AddChild("Plane", {.size = iconSize});
  // The shadow must stay the first child and the body the last, as they are later found by those
  // places.
  activePlane->AddChild("Shadow", {.size = iconSize}).Add<engine::Image>(planeTexture).color =
      palette::shadow;
  activePlane->AddChild("Body", {.size = iconSize}).Add<engine::Image>(planeTexture);
  return true;
}

void UIPathPlaneSpawner::UpdatePlaneTransform(float distance, bool reversed) {
  constexpr Vec2 farthestShadow{5, -10};
  const auto [onPath, direction] = path.PositionAtDistance(distance);
  const Vec2 point = wrap.OnMap(onPath);
  const Vec2 heading = reversed ? -direction : direction;
  const float share = path.Length() > 0 ? distance / path.Length() : 0;
  const float height = core::Clamp01(std::sin(std::numbers::pi_v<float> * share));

  activePlane->placement.position = point;
  activePlane->scale = Vec2(core::Lerp(sizeRange.x, sizeRange.y, height) * MarkScaleAt(zoom.Value()));
  activePlane->rotation = orientAlongPath ? glm::degrees(std::atan2(heading.y, heading.x)) : 0;
  // Placed in world space after the plane is moved, scaled and turned, so that the shadow's offset
  // does not turn with it.
  activePlane->Children().front()->SetWorldPosition(Owner().ToWorld()(point + farthestShadow * height));
  FadeAtEdge(point);
}

// A plane that flies across the map's edge fades out at one side and in at the other.
void UIPathPlaneSpawner::FadeAtEdge(Vec2 point) {
  if (!wrap.Leaves(path.Points())) {
    return;
  }
  const float visibility = wrap.Visibility(point);
  activePlane->Children().front()->Get<engine::Image>()->color.a = palette::shadow.a * visibility;
  activePlane->Children().back()->Get<engine::Image>()->color.a = visibility;
}

void UIPathPlaneSpawner::RemovePlane() {
  if (activePlane) {
    activePlane->Destroy();
  }
}

}  // namespace game
