/*
 * Draws supply and demand as half stars and previews a change of demand by pulsing the halves it
 * affects. A redraw sets each star from the region's present figures, while a prediction first
 * ends the old pulse, redraws, and then alters only the stars that differ. The list of pulsing
 * stars is shared by the routine and the code that stops it.
 */
#include "game/ui/region_panel/RegionConsumptionUI.hpp"

#include <algorithm>

#include "game/ui/theme/HalfStars.hpp"

namespace game {

void RegionConsumptionUI::OnPredictedValueChanged(float change) {
  // Stopping comes before the region test, so an old preview ends even when nothing is selected.
  StopPulsing();
  const Region* region = ShownRegion();
  if (region == nullptr) {
    return;
  }
  UpdateUI();
  const int supply = HalfStarsFor(region->supplyPerTick);
  const int demand = HalfStarsFor(region->localDemand);
  // A change counts in whole stars, two halves each: with a demand of 4 halves, a change of 0.5
  // predicts 5 and star 4 pulses, while -0.5 predicts 3 and star 3 pulses.
  const int predicted = demand + core::RoundToInt(2 * change);
  for (int index = 0; index < std::ssize(stars); ++index) {
    if ((index < demand) != (index < predicted)) {
      // A hollow half that would go stays in sight, to be seen pulsing.
      ShowStar(index, supply, index < supply ? predicted : std::max(demand, predicted));
      pulsingStars.push_back(stars[index]);
    }
  }
  if (!pulsingStars.empty()) {
    pulseRoutine = StartRoutine(Pulse());
  }
}

void RegionConsumptionUI::OnCreate() {
  RegionPanelElement::OnCreate();
  if (predictionEvent != nullptr) {
    Listen(*predictionEvent, &RegionConsumptionUI::OnPredictedValueChanged);
  }
}

void RegionConsumptionUI::UpdateUI() {
  const Region& region = *ShownRegion();
  for (int index = 0; index < std::ssize(stars); ++index) {
    ShowStar(index, HalfStarsFor(region.supplyPerTick), HalfStarsFor(region.localDemand));
  }
}

void RegionConsumptionUI::ShowStar(int index, int supply, int demand) {
  const bool supplied = index < supply;
  const bool wanted = index < demand;
  engine::Image& star = *stars[index];
  star.SetEnabled(supplied || wanted);
  star.picture = pictures.At(index, supplied);
  star.color = supplied && !wanted ? SurplusColor() : palette::cream;
}

Color RegionConsumptionUI::SurplusColor() const {
  const Personality personality = SelectedPersonality(shared);
  return personality != Personality::NONE ? LookOf(personality).color : palette::cream;
}

void RegionConsumptionUI::StopPulsing() {
  pulseRoutine.Stop();
  // The routine is stopped first, so it cannot fade a star again after its alpha is restored. The
  // exchange also empties the list for the next prediction.
  for (engine::Image* star : std::exchange(pulsingStars, {})) {
    star->color.a = 1;
  }
}

Routine RegionConsumptionUI::Pulse() {
  for (float time = 0;; time += Time().Delta()) {
    for (engine::Image* star : pulsingStars) {
      star->color.a = core::Lerp(1.0F, pulseEffectMin, core::Pulse(time, pulseEffectTime));
    }
    co_await NextFrame{};
  }
}

}  // namespace game
