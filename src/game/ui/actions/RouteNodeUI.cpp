/*
 * One verdict drives both the marker and the button, so a node without its marker cannot be
 * pressed either.
 */
#include "game/ui/actions/RouteNodeUI.hpp"

#include "game/world/NodeMap.hpp"
#include "game/world/Region.hpp"

namespace game {

void RouteNodeUI::SetNodeValidity(bool valid) {
  nodeButton.SetInteractable(valid);
  marker.SetActive(valid);
}

void RouteNodeUI::OnEnable() {
  if (node) {
    SetNodeValidity(CouldEndRoute());
  }
}

bool RouteNodeUI::CouldEndRoute() const {
  if (const Region* region = node->GetRegion(); region != nullptr && region->presence) {
    return false;
  }
  const Region* origin = currentRegion.Value();
  // With no region selected there is no origin to test, so the node passes. The origin itself
  // never does.
  return origin == nullptr ||
         (node != &origin->node && NodeMap::CreateRoute(origin->node, *node).has_value());
}

}  // namespace game
