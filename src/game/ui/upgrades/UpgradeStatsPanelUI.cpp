/*
 * Writes the laboratory and route figures that upgrades change, and tints one icon for each of two
 * features. OnCreate ties the redraw to the variables and the language, then draws once.
 */
#include "game/ui/upgrades/UpgradeStatsPanelUI.hpp"

#include <fmt/format.h>

#include "game/chairman/UpgradeRules.hpp"
#include "game/state/Figures.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {
namespace {

Color FeatureTint(const BoolVariable& enabled) {
  // A feature not yet enabled stays visible as a faint icon.
  constexpr float missingAlpha = 0.31F;
  return palette::white.WithAlpha(enabled.Value() ? 1 : missingAlpha);
}

}  // namespace

void UpgradeStatsPanelUI::UpdateUI() {
  const Figures figures(terms);
  view.labProductionText.Set(figures.Number(maxLabProduction.Value()));
  view.maxLabsText.Set(fmt::format("{}/{}", maxLabs.Value(), mostLabs));
  view.localLabProductionText.Set(figures.Number(localLabProduction.Value()));
  view.maxRoutesPerLabText.Set(fmt::format("{}/{}", maxRoutesPerLab.Value(), mostRoutesPerLab));
  view.reroutingEnabledIcon.color = FeatureTint(enableRerouting);
  view.seaRoutesEnabledIcon.color = FeatureTint(seaRoutesEnabled);
}

void UpgradeStatsPanelUI::OnCreate() {
  // The fold makes one Listen call per variable. A figure added to UpdateUI must also be passed to
  // follow, or its changes would not trigger a redraw.
  const auto follow = [this](auto&... variables) {
    (Listen(variables.changed, &UpgradeStatsPanelUI::UpdateUI), ...);
  };
  follow(maxLabProduction, maxLabs, localLabProduction, maxRoutesPerLab, enableRerouting, seaRoutesEnabled);
  Listen(terms.languageChanged, &UpgradeStatsPanelUI::UpdateUI);
  UpdateUI();
}

}  // namespace game
