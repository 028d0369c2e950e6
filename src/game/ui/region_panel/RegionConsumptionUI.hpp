#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"
#include "game/ui/theme/HalfStars.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// Supply against demand on a row of half stars: filled where the product arrives, hollow where it is still
// wanted, and in the chairman's colour where there is more than the region buys.
class RegionConsumptionUI final : public RegionPanelElement {
 public:
  using RegionPanelElement::RegionPanelElement;

  FloatEvent* predictionEvent = nullptr;  // Set on a row that predicts.
  float pulseEffectTime = 3;
  float pulseEffectMin = 0.7F;

  // Pulses the half stars that a change of demand would add, take away or recolour.
  void OnPredictedValueChanged(float change);

 private:
  void OnCreate() override;
  void UpdateUI() override;

  void ShowStar(int index, int supply, int demand);
  Color SurplusColor() const;
  void StopPulsing();
  Routine Pulse();

  HalfStarPictures pictures{Owner()};
  std::vector<engine::Image*> stars = Owner().GetAllBelow<engine::Image>();
  std::vector<engine::Image*> pulsingStars;
  RoutineHandle pulseRoutine;
};

}  // namespace game
