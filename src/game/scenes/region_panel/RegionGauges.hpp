#pragma once

#include "game/ui/theme/Ui.hpp"

// Gauges of the selected region, which redraw on `updateRegionUI`. They take any fixed width.

namespace game {

enum class RegionGauge { Control, Police, Cartel };

// Whether a gauge also shows what the selected response of an event would change.
enum class Predicts { No, Yes };

// The gauge's icon, in its colour.
engine::Image& BuildRegionGaugeIcon(Ui parent, RegionGauge gauge, const Placement& placement);

Ui BuildRegionBar(Ui parent, RegionGauge gauge, const Placement& placement, Predicts predicts);

// Up to five stars, each as tall as `placement`.
Ui BuildSupplyStars(Ui parent, const Placement& placement, Predicts predicts);

}  // namespace game
