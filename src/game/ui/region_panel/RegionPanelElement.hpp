#pragma once

#include "game/state/GameComponent.hpp"
#include "game/world/Region.hpp"

namespace game {

// A widget that shows something of the selected region, and redraws when that region or its data changes.
class RegionPanelElement : public GameComponent {
 public:
  using GameComponent::GameComponent;

 protected:
  void OnCreate() override;

  virtual void OnSelectedRegionChanged();
  virtual void DisableUI() {}

  // Only called while there is a region to show.
  virtual void UpdateUI() = 0;

  // Does nothing without a region.
  void Redraw();

  // Null when there is no region, or no laboratory in it.
  Region* ShownRegion() const { return currentRegion.Value(); }
  Laboratory* ShownLab() const { return ShownRegion() != nullptr ? ShownRegion()->regionLab.Get() : nullptr; }

  void UpgradeShownLab() const;
  void RemoveShownLab() const;

  RegionVariable& currentRegion = shared.selectedRegion;
  VoidEvent& updateRegionUI = shared.updateRegionUI;
};

}  // namespace game
