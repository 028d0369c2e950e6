#pragma once

#include "engine/ui/Element.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// One fill of a bar. A prediction takes two of them: the ordinary fill can only shrink, and a PREDICTED one
// behind it can only grow, so the strip between their ends is the change.
class RegionSliderFillUI final : public RegionPanelElement {
 public:
  enum class LinkedData {
    NONE,
    POLICE_SEVERITY,
    CARTEL_SEVERITY,
    MIN_POLICE_SEVERITY,
    MIN_CARTEL_SEVERITY,
    CONTROL,
    PRODUCTION,
    DEMAND,
    OVERPRODUCTION,
    PREDICTED_POLICE_SEVERITY,
    PREDICTED_CARTEL_SEVERITY,
    PREDICTED_CONTROL,
  };

  RegionSliderFillUI(Object& owner, LinkedData linkedData, engine::Graphic& fill)
      : RegionPanelElement(owner), linkedData(linkedData), fill(fill) {}

  float fullWidth = 845;
  bool coloredOverflow = true;  // Takes the chairman's colour while his surplus works on this value.
  FloatEvent* predictedChange = nullptr;
  Color predictedPositiveColor = palette::gain;
  Color predictedNegativeColor = palette::loss;
  float pulseEffectTime = 3;
  float pulseEffectMin = 0.7F;

  void UpdatePredictedUI(float change);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  void UpdateUI() override;

  bool IsPrediction() const { return linkedData >= LinkedData::PREDICTED_POLICE_SEVERITY; }
  float ValueIn(const Region& region) const;
  std::optional<float> FloorIn(const Region& region) const;
  Personality SurplusUser() const;
  void SetFill(float value);
  Routine Pulse();

  LinkedData linkedData;
  engine::Graphic& fill;
  Color startingColor = fill.color;
};

}  // namespace game
