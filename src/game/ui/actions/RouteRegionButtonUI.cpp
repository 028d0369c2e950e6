/*
 * Colours the region from two sides: UpdateUI sets the steady looks when the path changes, and
 * Update runs the pulse while the region is on offer. A click raises addNodeToRoute, and the
 * region shows the outcome when updateRouteUI comes back.
 */
#include "game/ui/actions/RouteRegionButtonUI.hpp"

#include <algorithm>

#include "game/ui/theme/Palette.hpp"
#include "game/world/Region.hpp"

namespace game {

void RouteRegionButtonUI::UpdateUI() {
  const bool offered = builder.Offers(node);
  // The phase is set only as an offer begins, so a region that stays on offer pulses on without a
  // jump.
  if (offered && !fading) {
    fadeTime = FadeStart();
  }
  fading = offered;
  button.SetInteractable(offered);
  image.SetOutlined(offered);
  offerMark.SetActive(offered);

  if (builder.IsOnPath(node)) {
    image.color = routeSelectedNodeColor;
  } else if (!offered) {
    image.color = IsSupplied() ? palette::supplied : startingColor;
  }
}

void RouteRegionButtonUI::OnCreate() {
  Listen(updateRouteUI, &RouteRegionButtonUI::UpdateUI);
  Listen(button.clicked, [this] { addNodeToRoute.Raise(node.Owner()); });
}

void RouteRegionButtonUI::Update() {
  if (fading) {
    fadeTime += Time().Delta();
    const float share = core::Clamp01(selectedFadeEffectMax) * core::Pulse(fadeTime, selectedFadeEffectTime);
    image.color = core::Lerp(startingColor, IsSupplied() ? palette::supplied : routeSelectedNodeColor, share)
                      .WithAlpha(1);
  }
}

// The neighbours of the path's end pulse one after another.
float RouteRegionButtonUI::FadeStart() const {
  const std::vector<Node*>& neighbours = builder.PathEnd()->connections;
  const auto index = std::ranges::find(neighbours, &node) - neighbours.begin();
  // With 4 neighbours and 0.3 seconds, the starts are 0, 0.075, 0.15 and 0.225. A coast offered by
  // sea is not in the list, so its index is 4 and it starts at 0.3.
  return selectedFadeEffectTime * static_cast<float>(index) / static_cast<float>(neighbours.size());
}

bool RouteRegionButtonUI::IsSupplied() const {
  return node.GetRegion()->presence;
}

}  // namespace game
