#pragma once

#include "engine/ui/Control.hpp"
#include "game/world/Node.hpp"

namespace game {

// Marks a node at which a route from the selected region could end. It is judged each time it is shown.
class RouteNodeUI final : public GameComponent {
 public:
  RouteNodeUI(Object& owner, Object& marker, engine::Button& nodeButton)
      : GameComponent(owner), marker(marker), nodeButton(nodeButton) {}

  void Init(Node& value) { node = &value; }
  void OnNodeSelected() { nodeSelected.Raise(node->Owner()); }
  void SetNodeValidity(bool valid);

 private:
  void OnEnable() override;

  bool CouldEndRoute() const;

  ObjectEvent& nodeSelected = shared.addNodeToRoute;
  RegionVariable& currentRegion = shared.selectedRegion;

  Object& marker;
  engine::Button& nodeButton;
  Ref<Node> node;
};

}  // namespace game
