#pragma once

#include "game/ui/theme/Ui.hpp"

// The counters that the map's bars share with the upgrade screen's.

namespace game {

inline constexpr core::Vec2 tokenCountersSize{372, 56};

// The cash balance, at the left end of a top bar.
void BuildMoneyPlate(Ui bar);

// The price of each upgrade bought, dropping out of the parent's rectangle.
void BuildExpenditureEffect(Ui parent);

// The three coins with their counts, in a row of `tokenCountersSize`.
Ui BuildTokenCounters(Ui parent, const Placement& placement);

// Pops up above each coin of that row what the selected response would change.
void BuildTokenPredictors(Ui row);

}  // namespace game
