/*
 * Fills in the small widgets of the panel from the selected region on each redraw. Most of them
 * depend on the present figures alone, but the trend arrow also remembers the region and value it
 * last drew. The arrow and the slider share one lookup from their configured kind to a region
 * value.
 */
#include "game/ui/region_panel/RegionIndicators.hpp"

#include "core/Log.hpp"
#include "game/ui/theme/HalfStars.hpp"

namespace game {
namespace {

// A template because the arrow and the slider each have their own enum with these names. Kinds
// without a case here, such as NONE, give no value.
template <class LinkedData>
std::optional<float> LinkedValue(LinkedData data, const Region& region) {
  switch (data) {
    case LinkedData::POLICE_SEVERITY:
      return region.policeSeverity;
    case LinkedData::CARTEL_SEVERITY:
      return region.cartelSeverity;
    case LinkedData::CONTROL:
      return region.control;
    default:
      return std::nullopt;
  }
}

}  // namespace

void RegionNameUI::UpdateUI() {
  regionName.Set(ShownRegion()->GetLocalizedName());
  if (localLabIcon != nullptr) {
    localLabIcon->SetEnabled(ShownRegion()->regionLocalLab != nullptr);
  }
}

void RegionIconUI::UpdateUI() {
  Region* region = ShownRegion();
  if (linkedData == LinkedData::OVERPRODUCTION) {
    icon.picture = increasingTex;
    icon.SetEnabled(region->OverSupply());
    return;
  }
  const float value = ValueIn(*region);
  // Nothing moves while the game is paused, so a redraw then keeps the trend of the last day.
  if (region == lastRegion && value == lastValue && paused.Value()) {
    return;
  }
  icon.picture = value > lastValue ? increasingTex : decreasingTex;
  // The difference between two regions is no trend.
  icon.SetEnabled(region == lastRegion && value != lastValue);
  // Both are stored even when the region has just changed, so the next redraw has a base to
  // compare with: 0.4 and then 0.5 in one region gives the increasing arrow.
  lastRegion = region;
  lastValue = value;
}

float RegionIconUI::ValueIn(const Region& region) const {
  const std::optional<float> value = LinkedValue(linkedData, region);
  if (!value) {
    core::LogError("RegionIconUI not configured in:{}", Owner().name);
  }
  // The fallback of 0 never changes, so an unconfigured arrow stays hidden.
  return value.value_or(0);
}

void RegionLoyaltyUI::UpdateUI() {
  loyaltyIconUI.picture = ShownRegion()->OverSupply() ? increasingLoyaltyIcon : idleLoyaltyIcon;
}

void RegionProductionUI::UpdateUI() {
  const int production = HalfStarsFor(ShownRegion()->LocalProduction());
  const int limit = HalfStarsFor(maxLabProduction.Value());
  for (int index = 0; index < std::ssize(stars); ++index) {
    // With a production of 3 halves and a limit of 5, stars 0 to 2 are cream, 3 and 4 are ink, and
    // the rest are off.
    stars[index]->SetEnabled(index < production || index < limit);
    stars[index]->color = index < production ? palette::cream : palette::ink;
  }
}

void RegionSliderUI::UpdateUI() {
  if (const std::optional<float> value = LinkedValue(linkedData, *ShownRegion())) {
    slider.SetValue(*value);
  } else {
    core::LogError("RegionSliderUI not configured in:{}", Owner().name);
  }
}

}  // namespace game
