#pragma once

#include <memory>
#include <unordered_map>

#include "engine/services/Resources.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/map/routes/Polyline.hpp"
#include "game/ui/map/routes/WorldWrap.hpp"

namespace game {

// When the planes of each laboratory next may leave, so that two of them never take off together.
class Runways final {
 public:
  explicit Runways(float spacingSeconds) : spacing(spacingSeconds) {}

  // Books the first free take-off from `start` at or after `now`, and says how long until it.
  float Book(const engine::Object& start, double now);

 private:
  float spacing;
  std::unordered_map<const engine::Object*, double> nextFree;
};

// Flies a plane from one end of a route to the other, along a new curve each time. Its object lies on the
// map and keeps the scale of the map's marks, under which it passes.
class UIPathPlaneSpawner final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  Ref<Object> start;
  Ref<Object> end;
  float curveBias = 0.5F;
  int samples = 64;
  bool resampleEveryFrame = false;
  engine::Picture planeTexture;  // Pointing to the right.
  Vec2 iconSize{32, 32};
  Vec2 sizeRange{1, 1.5F};  // The size factors at the ends of the path and in its middle.
  bool orientAlongPath = true;
  float speedPixelsPerSecond = 220;
  Vec2 gapSecondsRange{3, 5};
  bool loop = true;
  bool pingPong = false;
  WorldWrap wrap;                    // A flight takes the short way, which may be across the map's edge.
  std::shared_ptr<Runways> runways;  // Shared by the planes that one laboratory may send.

  void Refresh();
  void RestartRunner();

 private:
  void OnEnable() override { RestartRunner(); }
  void Update() override;
  void OnDisable() override;

  Routine RunLoop();
  static float EaseInOut01(float t) { return core::SmoothStep(t); }
  void PickRandomControlParam() { controlParam = VisualRandom().Float(-1, 1); }
  void RebuildPathFromCurrentState();
  Vec2 ComputeControlPoint(Vec2 from, Vec2 to, float param) const;
  Vec2 ToLocalCentered(const Object& rect) const;
  bool PreparePlane();
  void UpdatePlaneTransform(float distance, bool reversed);
  void RemovePlane();
  void FadeAtEdge(Vec2 point);

  BoolVariable& paused = shared.paused;
  FloatVariable& zoom = shared.gameScale;

  Polyline path;
  Ref<Object> activePlane;
  RoutineHandle runner;
  bool reverseCycle = false;
  float controlParam = 0;
};

}  // namespace game
