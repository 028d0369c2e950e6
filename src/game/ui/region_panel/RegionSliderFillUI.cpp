/*
 * Sets the width and colour of one bar fill, either from the region's present value or from a
 * predicted change. Ordinary fills follow redraws and also shrink for a predicted loss, while
 * predicting fills move only when the prediction event arrives.
 */
#include "game/ui/region_panel/RegionSliderFillUI.hpp"

#include <algorithm>

namespace game {

void RegionSliderFillUI::UpdatePredictedUI(float change) {
  const Region* region = ShownRegion();
  if (region == nullptr) {
    return;
  }
  const float current = ValueIn(*region);
  if (IsPrediction()) {
    // With a value of 0.5, a change of 0.2 puts this fill at 0.7 while the ordinary one stays at
    // 0.5. A change of -0.2 leaves this fill at 0.5, and the ordinary one drops to 0.3 or to its
    // floor if that is higher.
    SetFill(current + std::max(change, 0.0F));
    fill.color = change > 0 ? predictedPositiveColor : predictedNegativeColor;
    fill.SetEnabled(change != 0);  // Else it would pulse unseen, and keep a still screen redrawing.
  } else if (const std::optional<float> floor = FloorIn(*region)) {
    // The outer limit keeps the fill from growing, even where the floor lies above the present
    // value.
    SetFill(std::min(std::max(current + change, *floor), current));
  }
}

void RegionSliderFillUI::OnCreate() {
  RegionPanelElement::OnCreate();
  if (predictedChange != nullptr) {
    Listen(*predictedChange, &RegionSliderFillUI::UpdatePredictedUI);
  }
}

void RegionSliderFillUI::OnEnable() {
  // Disabling the widget stops its routines, so the pulse has to be started again here.
  if (IsPrediction() && predictedChange != nullptr) {
    StartRoutine(Pulse());
  }
}

void RegionSliderFillUI::UpdateUI() {
  // IsPrediction goes by the order of the enum, so ordinary kinds must stay ahead of the PREDICTED
  // ones.
  if (linkedData == LinkedData::NONE || IsPrediction()) {
    return;
  }
  const Region& region = *ShownRegion();
  SetFill(ValueIn(region));
  if (const Personality user = SurplusUser(); coloredOverflow && user != Personality::NONE) {
    const bool atWork = user == SelectedPersonality(shared) && region.OverSupply();
    // The starting colour was taken from the fill at construction, before any recolouring, so it
    // can be restored here.
    fill.color = atWork ? LookOf(user).color : startingColor;
  }
}

float RegionSliderFillUI::ValueIn(const Region& region) const {
  constexpr float unitsInFullBar = 5;
  switch (linkedData) {
    using enum LinkedData;
    case POLICE_SEVERITY:
    case PREDICTED_POLICE_SEVERITY:
      return region.policeSeverity;
    case CARTEL_SEVERITY:
    case PREDICTED_CARTEL_SEVERITY:
      return region.cartelSeverity;
    case CONTROL:
    case PREDICTED_CONTROL:
      return region.control;
    case MIN_POLICE_SEVERITY:
      return region.minPoliceSeverity;
    case MIN_CARTEL_SEVERITY:
      return region.minCartelSeverity;
    case PRODUCTION:
      // Production is capped at local demand, while OVERPRODUCTION is not: with 4 produced and 3
      // wanted, the fills are 0.6 and 0.8.
      return std::min(region.LocalProduction(), region.localDemand) / unitsInFullBar;
    case DEMAND:
      return region.localDemand / unitsInFullBar;
    case OVERPRODUCTION:
      return region.LocalProduction() / unitsInFullBar;
    case NONE:
      break;
  }
  return 0;
}

// How far an event can lower the value; none for a value that events leave alone.
std::optional<float> RegionSliderFillUI::FloorIn(const Region& region) const {
  switch (linkedData) {
    case LinkedData::POLICE_SEVERITY:
      return region.minPoliceSeverity;
    case LinkedData::CARTEL_SEVERITY:
      return region.minCartelSeverity;
    case LinkedData::CONTROL:
      return 0.0F;
    default:
      return std::nullopt;
  }
}

Personality RegionSliderFillUI::SurplusUser() const {
  switch (linkedData) {
    case LinkedData::POLICE_SEVERITY:
    case LinkedData::CARTEL_SEVERITY:
      return Personality::SCHEMER;
    case LinkedData::CONTROL:
      return Personality::SUBTERFUGE;
    default:
      return Personality::NONE;
  }
}

void RegionSliderFillUI::SetFill(float value) {
  // Values outside 0 to 1 are clamped, so 1.2 fills the bar exactly.
  fill.Owner().placement.size.x = fullWidth * core::Clamp01(value);
}

Routine RegionSliderFillUI::Pulse() {
  for (float time = 0;; time += Time().RealDelta()) {
    fill.color.a = core::Lerp(1.0F, pulseEffectMin, core::Pulse(time, pulseEffectTime));
    co_await NextFrame{};
  }
}

}  // namespace game
