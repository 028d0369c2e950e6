#pragma once

#include "game/ui/theme/Ui.hpp"
#include "game/ui/upgrades/UpgradePanelUI.hpp"

namespace game {

inline constexpr float upgradeDetailsWidth = 520;
// The handle stands out from the panel's left edge on an ink tab as wide as this.
inline constexpr float upgradeDetailsTabWidth = 112;

// The panel that slides in from the right with the selected upgrade. Purchases make `works` grow.
UpgradePanelUI& BuildUpgradeDetails(Ui screen, engine::Image& works);

}  // namespace game
