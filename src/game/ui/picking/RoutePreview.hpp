#pragma once

#include "engine/ui/LineRenderer.hpp"
#include "game/ui/picking/PointerRay.hpp"

namespace game {

// A straight line from a route's origin to the pointer, or to a target that it has snapped to. Its object
// carries the line.
class RoutePreview final : public PointerRay {
 public:
  using PointerRay::PointerRay;

  void Show(Vec2 origin) {
    SetShown(true);
    lineRenderer.points.fill({origin, lineDepth});
  }

  void Snap(Vec2 target) {
    EndAt(target);
    snapped = true;
  }

  void Unsnap() { snapped = false; }
  void Hide() { SetShown(false); }

 private:
  static constexpr float lineDepth = -0.1F;  // Just in front of the map.

  void OnStart() override { lineRenderer.SetEnabled(false); }

  void Update() override {
    if (const auto hit = snapped ? std::nullopt : HitUnderPointer()) {
      EndAt(hit->point);
    }
  }

  void EndAt(Vec2 point) { lineRenderer.points[1] = {point, lineDepth}; }

  void SetShown(bool shown) {
    lineRenderer.SetEnabled(shown);
    SetEnabled(shown);
  }

  engine::LineRenderer& lineRenderer = *Owner().Get<engine::LineRenderer>();
  bool snapped = false;
};

}  // namespace game
