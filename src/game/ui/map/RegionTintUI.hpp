#pragma once

#include "game/ui/map/RegionShape.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// Colours a region by the player's control of it, and makes it pulse while it is selected.
class RegionTintUI final : public TickBehavior {
 public:
  RegionTintUI(Object& owner, const Region& region, RegionShape& image)
      : TickBehavior(owner), region(region), image(image) {}

  float selectedFadeEffectTime = 1;
  float selectedFadeEffectMin = 0.7F;
  float deselectedReturnTime = 0.25F;
  core::Color controlledColor{1, 0, 0, 1};
  core::Color fullControlColor{1, 0, 0, 1};

  core::Color TargetColor() const;
  void Tick() override;

 private:
  // It paints every frame, so it stays off the tick list.
  void OnCreate() override { startingColor = image.color; }
  void OnEnable() override { StartRoutine(SelectedFadeEffect()); }
  void OnDisable() override { StopAllRoutines(); }

  Routine SelectedFadeEffect();

  RegionVariable& selectedRegion = shared.selectedRegion;

  const Region& region;
  RegionShape& image;
  core::Color startingColor;
  float fadeMultiplier = 1;
};

}  // namespace game
