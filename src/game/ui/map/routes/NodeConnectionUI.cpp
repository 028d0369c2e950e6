/*
 * Works out a curve between two nodes and passes it to the ribbon, along with two usage counts
 * that decide the ribbon's look. The midpoint is kept in the owner's plane, while the ends are
 * read from the nodes each time the curve is needed.
 */
#include "game/ui/map/routes/NodeConnectionUI.hpp"

#include <algorithm>
#include <utility>

#include "game/world/Node.hpp"

namespace game {

NodeConnectionUI::NodeConnectionUI(Object& owner, Node& origin, Node& dest, UIPathRibbonTiled& path,
                                   PlaneTemplate planePrefab)
    : ConnectionRibbon(owner, origin, dest), path(path), planePrefab(std::move(planePrefab)) {}

void NodeConnectionUI::Init(Node& newOrigin, Node& newDest) {
  Join(newOrigin, newDest);
  const Vec2 halfway = (Origin().visualAnchor.WorldPosition() + Dest().visualAnchor.WorldPosition()) / 2.0F;
  midPoint = Owner().ToWorld().Inverse()(halfway);
}

Polyline NodeConnectionUI::PreviewCurve() {
  curvePoints = std::max(curvePoints, 2);
  const Curve curve = CurveOnCanvas();
  return Polyline::Through(curve.start, curve.mid, curve.end, curvePoints);
}

void NodeConnectionUI::IncreaseActiveUsage() {
  // The curve is drawn from the nodes' current positions before the new count reaches the ribbon.
  DrawCurve();
  ChangeUsage(activeUsage, 1);
}

void NodeConnectionUI::ShowBuilderUsage(bool inUse) {
  if (inUse) {
    DrawCurve();
    path.SetPathBuilderUsage();
  } else {
    // The builder's use is in neither count, so leaving it restores the look that the counts give.
    path.SetPathUsage(activeUsage, inactiveUsage);
    SetUnfocused();
  }
}

// By land or by sea, a ribbon stays hidden until something uses it.
void NodeConnectionUI::OnCreate() {
  DrawCurve();
  path.SetPathUsage(activeUsage, inactiveUsage);
}

void NodeConnectionUI::DrawCurve() {
  const Curve curve = CurveOnCanvas();
  path.SetPathWorld(curvePoints, curve.start, curve.end, curve.mid);
}

// The destination and the midpoint lie the short way from the origin, which may be across the map's edge.
NodeConnectionUI::Curve NodeConnectionUI::CurveOnCanvas() const {
  const core::Affine toWorld = Owner().ToWorld();
  const core::Affine toLocal = toWorld.Inverse();
  const Vec2 start = toLocal(Origin().visualAnchor.WorldPosition());
  // The end must be placed first, because the midpoint is then brought near the middle between the
  // start and this end.
  const Vec2 end = path.wrap.Near(toLocal(Dest().visualAnchor.WorldPosition()), start);
  return {toWorld(start), toWorld(path.wrap.Near(midPoint, (start + end) / 2.0F)), toWorld(end)};
}

void NodeConnectionUI::ChangeUsage(int& usage, int change) {
  // A decrease at zero leaves the count at zero.
  usage = std::max(usage + change, 0);
  path.SetPathUsage(activeUsage, inactiveUsage);
}

}  // namespace game
