#pragma once

#include <memory>
#include <string>

#include "game/state/GameComponent.hpp"
#include "game/ui/upgrades/UpgradeTile.hpp"

namespace game {

// What is saved of a slot.
struct UpgradeSlotSaveDTO {
  std::string key;
  std::string title;
  bool unlocked = false;
  bool obtained = false;

  static void Fields(auto& self, auto field) {
    field("key", self.key);
    field("title", self.title);
    field("unlocked", self.unlocked);
    field("obtained", self.obtained);
  }
};

// One link in a chain of upgrades. The slots of a chain are siblings, and buying one offers the next.
class UpgradeSlotUI final : public GameComponent {
 public:
  UpgradeSlotUI(Object& owner, UpgradeTile& tile, std::string upgradeDataFile)
      : GameComponent(owner), tile(tile), upgradeDataFile(std::move(upgradeDataFile)) {}

  void OnSlotClicked() { selectedUpgrade.Force(upgradeData.get()); }
  void OnUpgradePurchased(const Upgrade& upgrade);

  const Upgrade& Held() const { return *upgradeData; }  // The slot's upgrade, with its flags.

  std::string SaveKey() const;
  UpgradeSlotSaveDTO ToDTO() const;

  // Takes a record with this slot's key or title. The upgrade's effects come back with the shared variables,
  // or from the save manager where those were lost.
  bool TryApply(const UpgradeSlotSaveDTO& dto, bool syncVisuals);

 private:
  void OnCreate() override;

  void LoadUpgrade();
  void ShowAsBought();

  UpgradeVariable& selectedUpgrade = shared.selectedUpgrade;
  UpgradeEvent& upgradePurchasedEvent = shared.upgradePurchased;

  UpgradeTile& tile;
  std::string upgradeDataFile;
  std::unique_ptr<Upgrade> upgradeData;
};

}  // namespace game
