/*
 * Keeps one slot's upgrade record in step with purchases and saves. A purchase marks the record as
 * owned, shows the next sibling and unlocks the upgrade in it. Applying a save loads the record
 * afresh and lays the saved flags over it.
 */
#include "game/ui/upgrades/UpgradeSlotUI.hpp"

#include "game/content/LoadRecords.hpp"

namespace game {

void UpgradeSlotUI::OnUpgradePurchased(const Upgrade& upgrade) {
  // The match is by address, so only the slot that holds this very record responds.
  if (&upgrade != upgradeData.get()) {
    return;
  }
  upgradeData->unlocked = true;
  upgradeData->obtained = true;
  ShowAsBought();
  if (const Object* next = Owner().NextSibling()) {
    if (auto* slot = next->Get<UpgradeSlotUI>()) {
      slot->upgradeData->unlocked = true;
    }
  }
}

std::string UpgradeSlotUI::SaveKey() const {
  return core::Path(upgradeDataFile).filename().string();
}

UpgradeSlotSaveDTO UpgradeSlotUI::ToDTO() const {
  // A slot that is on show counts as unlocked even if its flag was never set.
  return {SaveKey(), upgradeData->title, upgradeData->unlocked || Owner().IsActive(), upgradeData->obtained};
}

bool UpgradeSlotUI::TryApply(const UpgradeSlotSaveDTO& dto, bool syncVisuals) {
  // One match is enough, so a save still fits after either the file or the title has been renamed.
  if (dto.key != SaveKey() && dto.title != upgradeData->title) {
    return false;
  }
  LoadUpgrade();
  upgradeData->unlocked = dto.unlocked;
  upgradeData->obtained = dto.obtained;
  if (syncVisuals && dto.unlocked) {
    Owner().SetActive(true);
  }
  if (syncVisuals && dto.obtained) {
    ShowAsBought();
  }
  return true;
}

void UpgradeSlotUI::OnCreate() {
  LoadUpgrade();
  Listen(upgradePurchasedEvent, &UpgradeSlotUI::OnUpgradePurchased);
}

void UpgradeSlotUI::LoadUpgrade() {
  upgradeData = std::make_unique<Upgrade>(LoadRecord<Upgrade>(Service<engine::Resources>(), upgradeDataFile));
  upgradeData->textAssetPath = upgradeDataFile;
  tile.Bind(*upgradeData);
}

void UpgradeSlotUI::ShowAsBought() {
  tile.ShowOwned(true);
  if (Object* next = Owner().NextSibling()) {
    next->SetActive(true);
  }
}

}  // namespace game
