/*
 * Bills and carries out the laboratory actions on the region selected at that moment, so a region
 * must stay selected from opening to confirming.
 */
#include "game/ui/actions/LabPanels.hpp"

#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

namespace game {

void AddLabPanelUI::Describe() {
  infoText.Show(LaboratoryInvoice(shared, *currentRegion.Value()));
}

void AddLabPanelUI::Confirm() {
  // Tested ahead of the purchase: a count of 0 raises forcePlay, a count of 1 does not.
  if (labCount.Value() <= 0) {
    forcePlay.Raise();
  }
  BuyLaboratory(shared, *currentRegion.Value());
}

void DestroyLabPanelUI::Describe() {
  infoText.Show(LaboratoryRemovalInvoice(shared, *currentRegion.Value()));
}

void DestroyLabPanelUI::Confirm() {
  currentRegion.Value()->RemoveLaboratory(true);
}

void UpgradeLabPanelUI::Describe() {
  const Invoice invoice = LabUpgradeInvoice(*currentRegion.Value());
  infoText.Show(invoice);
  // An invoice without a total is still shown, but cannot be confirmed.
  confirmButton->SetInteractable(invoice.total.has_value());
}

void UpgradeLabPanelUI::Confirm() {
  currentRegion.Value()->UpgradeLab();
}

}  // namespace game
