/*
 * Describes the selected upgrade, sells it and takes it back. A new selection reaches UpdateUI,
 * which fills in the texts and the price, settles the state of the offer and slides the panel in.
 * Buying and reverting change the shared state first and redraw from it afterwards. ShowOffer also
 * runs whenever the panel slides, because the debt warning depends on whether the panel is hidden.
 */
#include "game/ui/upgrades/UpgradePanelUI.hpp"

#include "game/chairman/Currency.hpp"
#include "game/chairman/UpgradeRules.hpp"
#include "game/content/UpgradeLibrary.hpp"
#include "game/state/Figures.hpp"
#include "game/ui/theme/Palette.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

void UpgradePanelUI::UpdateUI() {
  const Upgrade* upgrade = currentUpgrade.Value();
  if (upgrade == nullptr) {
    return;
  }
  Localize();
  view.icon.picture = upgrade->img;
  ShowOffer();
  // This does nothing while the panel is already out, so the ShowOffer call above is what
  // refreshes the offer when one upgrade is chosen after another.
  OnOpenShowButtonPressed();
  view.hideShowButton.SetInteractable(true);
}

void UpgradePanelUI::OnBuyButtonPressed() {
  if (Upgrade* upgrade = currentUpgrade.Value()) {
    ObtainUpgrade(shared, *upgrade);
    // The redraw follows the purchase because ShowOffer reads the owned flag and the offer anew.
    UpdateUI();
    UpdateUpgradeBackground();
    ApplyUpgradeEffect(*upgrade, false);
  }
}

void UpgradePanelUI::OnOpenShowButtonPressed() {
  if (panelHidden) {
    view.panelTween.PlayForwardById(slideId);
    // A revert redraws the panel from the map, where nothing is seen to slide.
    if (IsActive()) {
      view.slideOpenSFX.Play();
    }
    panelHidden = false;
    ShowOffer();
  }
}

void UpgradePanelUI::OnHideShowButtonPressed() {
  if (!panelHidden) {
    view.panelTween.PlayBackwardsById(slideId);
    view.slideHideSFX.Play();
    panelHidden = true;
    ShowOffer();
  }
}

void UpgradePanelUI::Dismiss() {
  // The selection goes first, so that the ShowOffer call made while hiding finds no upgrade and
  // turns off the buy button. UpdateUI would not do it, as it returns early on null.
  currentUpgrade.Set(nullptr);
  OnHideShowButtonPressed();
  view.hideShowButton.SetInteractable(false);
}

void UpgradePanelUI::RevertUpgrade(Upgrade& upgrade) {
  // Without this check, effects that were never applied would be undone.
  if (!upgrade.obtained) {
    return;
  }
  GiveUpUpgrade(shared, upgrade);
  ApplyUpgradeEffect(upgrade, true);
  if (currentUpgrade.Value() == &upgrade) {
    UpdateUI();
  }
}

void UpgradePanelUI::ApplyUpgradeEffect(const Upgrade& upgrade, bool invert) {
  invert ? UndoUpgradeEffects(shared, upgrade) : ApplyUpgradeEffects(shared, upgrade);
}

void UpgradePanelUI::UpdateUpgradeBackground() {
  for (const UpgradeBackground& background : backgrounds) {
    // Thresholds ascend, so the last picture set before the loop stops is the right one. With
    // thresholds 0, 3 and 6 and a count of 3, the first picture stays, since 3 is not yet passed.
    if (background.threshold >= upgradesPurchasedCount.Value()) {
      return;
    }
    view.backgroundImg.picture = background.sprite;
  }
}

void UpgradePanelUI::Localize() {
  if (const Upgrade* upgrade = currentUpgrade.Value()) {
    view.title.Set(upgrade->GetLocalizedTitle(terms));
    view.desc.Set(upgrade->GetLocalizedDesc(terms));
    ShowPrice(*upgrade);
  }
}

void UpgradePanelUI::OnCreate() {
  UpgradePanelElement::OnCreate();
  UpgradeLibrary::Load(Service<engine::Resources>());
  Listen(revertUpgrade, &UpgradePanelUI::RevertUpgrade);
  Listen(terms.languageChanged, &UpgradePanelUI::Localize);
  view.hideShowButton.SetInteractable(false);
}

void UpgradePanelUI::OnDestroy() {
  UpgradeLibrary::Clear();
}

void UpgradePanelUI::ShowPrice(const Upgrade& upgrade) {
  const Personality payer = PersonalityOf(upgrade.costType);
  const bool inTokens = payer != Personality::NONE;
  view.cost.Set(inTokens ? Figures(terms).Number(upgrade.cost) : Figures(terms).Dollars(upgrade.cost));
  view.coin.Owner().SetActive(inTokens);
  if (inTokens) {
    view.coin.picture = Ui(Owner()).LoadIcon(LookOf(payer).coin);
    // The coin stands where the price text ends, so the text must be set before its width is
    // measured.
    view.coin.Owner().placement.position.x = view.cost.PreferredWidth();
  }
}

// Money and locks change while the screen is closed, so this is also redrawn whenever it opens.
void UpgradePanelUI::ShowOffer() {
  const Upgrade* upgrade = currentUpgrade.Value();
  const bool debt = upgrade != nullptr && WouldRunIntoDebt(shared, *upgrade);
  const bool owned = upgrade != nullptr && upgrade->obtained;
  view.ownedStamp.SetActive(owned);
  view.cost.Owner().SetActive(!owned);
  view.buyButton.Owner().SetActive(!owned);
  view.buyButton.SetInteractable(upgrade != nullptr && IsOnOffer(*upgrade));
  view.warningDebtObject.SetActive(debt && !panelHidden);
  view.cost.color = debt ? palette::debt : palette::cream;
}

}  // namespace game
