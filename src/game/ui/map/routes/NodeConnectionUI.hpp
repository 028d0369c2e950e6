#pragma once

#include <functional>

#include "game/ui/map/routes/UIPathRibbonTiled.hpp"
#include "game/world/MapViews.hpp"

namespace game {

// Counts the routes that step from one node to another, and gives the ribbon between the two its look.
class NodeConnectionUI final : public ConnectionRibbon {
 public:
  using PlaneTemplate = std::function<Object&(Object& start, Object& end)>;

  NodeConnectionUI(Object& owner, Node& origin, Node& dest, UIPathRibbonTiled& path,
                   PlaneTemplate planePrefab);

  int curvePoints = 50;
  Vec2 midPoint;  // In the object's own plane.

  // Joins two nodes by a straight line.
  void Init(Node& newOrigin, Node& newDest);

  // An aid to laying out the map: the curve on the canvas, whether or not its ribbon is shown. It also raises
  // `curvePoints` to the two that a line needs.
  Polyline PreviewCurve();

  void IncreaseActiveUsage() override;
  void DecreaseActiveUsage() override { ChangeUsage(activeUsage, -1); }
  void IncreaseInactiveUsage() override { ChangeUsage(inactiveUsage, 1); }
  void DecreaseInactiveUsage() override { ChangeUsage(inactiveUsage, -1); }

  void ShowBuilderUsage(bool inUse) override;
  float DrawnLength() override { return PreviewCurve().Length(); }
  void SetFocused() override { path.SetFocusedAlpha(); }
  void SetUnfocused() override { path.SetUnfocusedAlpha(); }

  Object& AddPlane(Object& start, Object& end) override { return planePrefab(start, end); }

 private:
  struct Curve {
    Vec2 start, mid, end;
  };

  void OnCreate() override;
  void DrawCurve();
  Curve CurveOnCanvas() const;
  void ChangeUsage(int& usage, int change);

  UIPathRibbonTiled& path;
  PlaneTemplate planePrefab;
  int activeUsage = 0;
  int inactiveUsage = 0;
};

}  // namespace game
