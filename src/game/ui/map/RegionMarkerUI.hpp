#pragma once

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/MapViews.hpp"

namespace game {

// The mark at the heart of a region: its laboratory, the end of the route that supplies it, or a plain dot.
class RegionMarkerUI final : public RegionMarker {
 public:
  struct View {
    Object& dot;
    Object& routeEnd;
    Object& laboratory;
    Object& localLaboratory;
  };

  RegionMarkerUI(Object& owner, const Region& region, View view)
      : RegionMarker(owner), region(region), view(view) {}

  void ShowLabIcon(LabIcon shown) override {
    icon = shown;
    Update();
  }

 private:
  void OnCreate() override { Update(); }

  // Routes come and go while the game is paused, so this cannot wait for a tick.
  void Update() override {
    const bool supplied = LabGroupRegistrar::GetIncomingRoute(region) != nullptr;
    view.dot.SetActive(icon == LabIcon::None && !supplied);
    view.routeEnd.SetActive(icon == LabIcon::None && supplied);
    view.laboratory.SetActive(icon == LabIcon::Laboratory);
    view.localLaboratory.SetActive(icon == LabIcon::LocalLaboratory);
  }

  const Region& region;
  View view;
  LabIcon icon = LabIcon::None;
};

}  // namespace game
