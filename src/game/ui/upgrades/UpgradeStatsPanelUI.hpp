/*
 * Declares a page that reads its figures from shared variables through references and keeps no
 * copies of them. It is redrawn when it is enabled as well as when a value changes.
 */
#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// The page that shows what the upgrades bought so far allow.
class UpgradeStatsPanelUI final : public GameComponent {
 public:
  struct View {
    engine::Text& labProductionText;
    engine::Text& maxRoutesPerLabText;
    engine::Text& maxLabsText;
    engine::Image& reroutingEnabledIcon;
    engine::Image& seaRoutesEnabledIcon;
    engine::Text& localLabProductionText;
  };

  UpgradeStatsPanelUI(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  void UpdateUI();

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }

  FloatVariable& maxLabProduction = shared.maxLabProduction;
  IntVariable& maxLabs = shared.maxLabs;
  FloatVariable& localLabProduction = shared.localLabProduction;
  IntVariable& maxRoutesPerLab = shared.maxRoutesPerLab;
  BoolVariable& enableRerouting = shared.enableRerouting;
  BoolVariable& seaRoutesEnabled = shared.seaRoutesEnabled;

  // The struct is copied but holds only references, so the widgets must outlive the page, while
  // the View passed in need not.
  View view;
};

}  // namespace game
