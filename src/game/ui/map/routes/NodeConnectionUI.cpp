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
  return Polyline::Through(Origin().visualAnchor.WorldPosition(), Owner().ToWorld()(midPoint),
                           Dest().visualAnchor.WorldPosition(), curvePoints);
}

void NodeConnectionUI::IncreaseActiveUsage() {
  DrawCurve();
  ChangeUsage(activeUsage, 1);
}

void NodeConnectionUI::ShowBuilderUsage(bool inUse) {
  if (inUse) {
    DrawCurve();
    path.SetPathBuilderUsage();
  } else {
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
  path.SetPathWorld(curvePoints, Origin().visualAnchor.WorldPosition(), Dest().visualAnchor.WorldPosition(),
                    Owner().ToWorld()(midPoint));
}

void NodeConnectionUI::ChangeUsage(int& usage, int change) {
  usage = std::max(usage + change, 0);
  path.SetPathUsage(activeUsage, inactiveUsage);
}

}  // namespace game
