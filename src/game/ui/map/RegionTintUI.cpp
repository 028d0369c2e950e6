/*
 * Each frame a routine sets the fade multiplier, then has Tick write the resulting colour and rim
 * into the region's shape.
 */
#include "game/ui/map/RegionTintUI.hpp"

#include "game/world/Region.hpp"

namespace game {

core::Color RegionTintUI::TargetColor() const {
  const core::Color base = region.IsControlled()
                               ? fullControlColor
                               : core::Lerp(startingColor, controlledColor, core::Clamp01(region.control));
  return base.Shaded(fadeMultiplier);
}

// A little control hardly changes the colour, so it also shows as a rim.
void RegionTintUI::Tick() {
  constexpr float controlForFullRim = 0.04F;
  image.color = TargetColor().WithAlpha(1);
  // A control of 0.01 gives a rim of 0.25, and 0.04 or more gives the full rim.
  image.controlRim = region.IsControlled() ? 0 : core::Clamp01(region.control / controlForFullRim);
}

Routine RegionTintUI::SelectedFadeEffect() {
  for (float elapsed = 0;;) {
    const bool selected = selectedRegion.Value() == &region;
    if (selected) {
      elapsed += Time().Delta();
      fadeMultiplier = core::Lerp(selectedFadeEffectMin, 1.0F, core::Pulse(elapsed, selectedFadeEffectTime));
    } else {
      elapsed = 0;
      // The step is a share of the whole range from 0 to 1, so the way back from 0.7 takes 0.3 of
      // the return time. A return time of zero goes back in one frame.
      const float step = deselectedReturnTime > 0 ? Time().Delta() / deselectedReturnTime : 1;
      fadeMultiplier = core::MoveTowards(fadeMultiplier, 1, step);
    }
    image.SetOutlined(selected);
    Tick();
    co_await NextFrame{};
  }
}

}  // namespace game
