#pragma once

#include "engine/ui/Control.hpp"
#include "game/ui/actions/RouteBuilderUI.hpp"
#include "game/ui/map/RegionShape.hpp"

namespace game {

// A region as the route builder shows it: lit while on the path, pulsing and marked while the path may go on
// to it, and otherwise dull. Its object carries the region's shape and a button.
class RouteRegionButtonUI final : public GameComponent {
 public:
  RouteRegionButtonUI(Object& owner, const RouteBuilderUI& builder, Node& node, Object& offerMark)
      : GameComponent(owner), builder(builder), node(node), offerMark(offerMark) {}

  float selectedFadeEffectTime = 0.3F;
  float selectedFadeEffectMax = 0.7F;
  core::Color routeSelectedNodeColor;

  void UpdateUI();

 private:
  void OnCreate() override;
  void Update() override;

  float FadeStart() const;
  bool IsSupplied() const;

  VoidEvent& updateRouteUI = shared.updateRouteUI;
  ObjectEvent& addNodeToRoute = shared.addNodeToRoute;

  const RouteBuilderUI& builder;
  Node& node;
  Object& offerMark;
  RegionShape& image = *Owner().Get<RegionShape>();
  engine::Button& button = *Owner().Get<engine::Button>();
  core::Color startingColor = image.color;
  bool fading = false;
  float fadeTime = 0;
};

}  // namespace game
