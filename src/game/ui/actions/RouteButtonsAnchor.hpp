#pragma once

#include "game/ui/actions/RouteBuilderUI.hpp"

namespace game {

// Keeps the route builder's controls beside the end of the path as the map moves: inside their parent's
// rectangle, and where they hide neither the path nor a region on offer.
class RouteButtonsAnchor final : public GameComponent {
 public:
  RouteButtonsAnchor(Object& owner, const RouteBuilderUI& builder, std::vector<Node*> nodes)
      : GameComponent(owner), builder(builder), nodes(std::move(nodes)) {}

 private:
  void OnCreate() override { Listen(shared.updateRouteUI, &RouteButtonsAnchor::Update); }
  void Update() override;

  Vec2 KeptInside(Vec2 position) const;
  bool HidesANode(Vec2 position) const;

  const RouteBuilderUI& builder;
  std::vector<Node*> nodes;
};

}  // namespace game
