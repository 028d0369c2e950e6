/*
 * Builds the gauges of a region from one table that gives each its name, icon, colour and data
 * sources. A bar is a stack of fills over one another, each with a RegionSliderFillUI that follows
 * one value; a predicting bar has an extra fill and ties two of them to the gauge's prediction
 * event. Later fills lie over earlier ones, so the order of the Add calls matters.
 */
#include "game/scenes/region_panel/RegionGauges.hpp"

#include <array>

#include "game/ui/region_panel/RegionConsumptionUI.hpp"
#include "game/ui/region_panel/RegionSliderFillUI.hpp"
#include "game/ui/theme/BarUi.hpp"
#include "game/ui/theme/HalfStars.hpp"

namespace game {
namespace {

using FillData = RegionSliderFillUI::LinkedData;

struct GaugeLook {
  const char* name;
  std::string_view icon;
  Color color;
  FillData value;
  FillData minimum;
  FillData predicted;
  // A pointer to member, so that the constant table can name an event before any Shared is at
  // hand; AddPredictedFills applies it to the bar's catalogue.
  FloatEvent Shared::*prediction;
};

// The enum's value is the index, so the rows must keep RegionGauge's order; at() throws for a
// gauge without a row. The table is static, which keeps the returned reference valid.
const GaugeLook& LookOfGauge(RegionGauge gauge) {
  using enum FillData;
  static constexpr std::array<GaugeLook, 3> looks{{
      {"Control Bar", "control", palette::red, CONTROL, NONE, PREDICTED_CONTROL, &Shared::controlPrediction},
      {"Police Bar", "police", palette::police, POLICE_SEVERITY, MIN_POLICE_SEVERITY,
       PREDICTED_POLICE_SEVERITY, &Shared::policeSeverityPrediction},
      {"Cartel Bar", "cartel", palette::cartel, CARTEL_SEVERITY, MIN_CARTEL_SEVERITY,
       PREDICTED_CARTEL_SEVERITY, &Shared::cartelSeverityPrediction},
  }};
  return looks.at(static_cast<std::size_t>(gauge));
}

RegionSliderFillUI& AddRegionFill(const BarUi& bar, FillData data, Color color) {
  engine::Graphic& fill = bar.AddFill(color);
  auto& widget = fill.Owner().Add<RegionSliderFillUI>(data, fill);
  // The width is read once, here, so the bar must have its final size by now.
  widget.fullWidth = bar->Size().x;
  return widget;
}

void AddPredictedFills(const BarUi& bar, const GaugeLook& look) {
  FloatEvent& prediction = bar.Catalogue().*look.prediction;
  // The predicted fill goes in first, to lie under the value, and starts out clear. Both fills get
  // the same event and so hear of a prediction together.
  AddRegionFill(bar, look.predicted, palette::clear).predictedChange = &prediction;
  RegionSliderFillUI& value = AddRegionFill(bar, look.value, look.color);
  value.predictedChange = &prediction;
  BarUi::EndWithGap(value.Owner());
}

}  // namespace

engine::Image& BuildRegionGaugeIcon(Ui parent, RegionGauge gauge, const Placement& placement) {
  const GaugeLook& look = LookOfGauge(gauge);
  return parent.Icon(look.icon, placement, look.color);
}

Ui BuildRegionBar(Ui parent, RegionGauge gauge, const Placement& placement, Predicts predicts) {
  constexpr float minimumShade = 0.4F;
  const GaugeLook& look = LookOfGauge(gauge);
  const BarUi bar(parent, look.name, placement);
  if (predicts == Predicts::Yes) {
    AddPredictedFills(bar, look);
  } else {
    AddRegionFill(bar, look.value, look.color);
  }
  // Goes in last, to shade the part of the value below the minimum. Control has none: when
  // predicting it has two fills, while Police and Cartel have three.
  if (look.minimum != FillData::NONE) {
    AddRegionFill(bar, look.minimum, palette::ink.WithAlpha(minimumShade));
  }
  return *bar;
}

Ui BuildSupplyStars(Ui parent, const Placement& placement, Predicts predicts) {
  const Ui row = AddHalfStars(parent, "Supply Stars", placement);
  auto& stars = row.Add<RegionConsumptionUI>();
  if (predicts == Predicts::Yes) {
    stars.predictionEvent = &row.Catalogue().demandPrediction;
  }
  return row;
}

}  // namespace game
