#pragma once

#include <vector>

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/sound/SFXSingle.hpp"
#include "game/ui/upgrades/UpgradePanelElement.hpp"

namespace game {

// A picture of the works, shown once more than `threshold` upgrades have been bought.
struct UpgradeBackground {
  int threshold = 0;
  engine::Picture sprite;
};

// The panel that slides in to describe the selected upgrade and sell it. It also takes back the upgrades that
// a grid reverts, whether or not it is on screen.
class UpgradePanelUI final : public UpgradePanelElement {
 public:
  static constexpr std::string_view slideId = "ShowUpgradePanel";

  struct View {
    engine::Text& title;
    engine::Text& desc;
    engine::Text& cost;
    engine::Image& coin;  // Beside a price in tokens.
    engine::Image& icon;
    Object& warningDebtObject;
    Object& ownedStamp;  // In place of the price and the buy button.
    engine::Button& buyButton;
    engine::Button& hideShowButton;
    engine::TweenAnimation& panelTween;
    engine::Image& backgroundImg;
    SFXSingle& slideOpenSFX;
    SFXSingle& slideHideSFX;
  };

  UpgradePanelUI(Object& owner, const View& view) : UpgradePanelElement(owner), view(view) {}

  std::vector<UpgradeBackground> backgrounds;  // By ascending threshold.

  bool IsHidden() const { return panelHidden; }

  void UpdateUI() override;
  void OnBuyButtonPressed();
  void OnOpenShowButtonPressed();
  void OnHideShowButtonPressed();
  void Dismiss();  // Forgets the selected upgrade and slides away.
  void RevertUpgrade(Upgrade& upgrade);
  void ApplyUpgradeEffect(const Upgrade& upgrade, bool invert);
  void UpdateUpgradeBackground();
  void Localize();

 private:
  void OnCreate() override;
  void OnEnable() override { ShowOffer(); }
  void OnStart() override { UpdateUpgradeBackground(); }
  void OnDestroy() override;

  void ShowPrice(const Upgrade& upgrade);
  void ShowOffer();

  UpgradeEvent& revertUpgrade = shared.revertUpgrade;
  IntVariable& upgradesPurchasedCount = shared.upgradesPurchasedCount;

  View view;

  bool panelHidden = true;
};

}  // namespace game
