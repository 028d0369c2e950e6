#pragma once

#include <vector>

#include "engine/ui/Text.hpp"
#include "game/ui/actions/RouteBuilderUI.hpp"

namespace game {

// Keeps the route builder's controls beside the end of the path as the map moves: inside their parent's
// rectangle, and where they hide neither the path nor a region on offer. The end itself is marked and named.
class RouteButtonsAnchor final : public GameComponent {
 public:
  struct View {
    Object& endMark;
    engine::Text& endName;
  };

  RouteButtonsAnchor(Object& owner, const View& view, const RouteBuilderUI& builder, std::vector<Node*> nodes)
      : GameComponent(owner), view(view), builder(builder), nodes(std::move(nodes)) {}

 private:
  void OnCreate() override { Listen(updateRouteUI, &RouteButtonsAnchor::Update); }
  void Update() override;

  std::vector<Vec2> PointsToKeepInSight() const;
  Vec2 FreeSpotNear(Vec2 end) const;
  Vec2 KeptInside(Vec2 position) const;

  VoidEvent& updateRouteUI = shared.updateRouteUI;

  View view;
  const RouteBuilderUI& builder;
  std::vector<Node*> nodes;
};

}  // namespace game
