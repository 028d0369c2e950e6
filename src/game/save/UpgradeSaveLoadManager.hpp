#pragma once

#include "game/save/RecordStage.hpp"
#include "game/ui/upgrades/UpgradeSlotUI.hpp"

namespace game {

using UpgradeSaveWrapper = RecordList<UpgradeSlotSaveDTO>;

// Saves and restores which slots of the upgrade chains are offered and which are bought.
class UpgradeSaveLoadManager final : public RecordStage<UpgradeSlotUI, UpgradeSlotSaveDTO> {
 public:
  static constexpr std::string_view saveFileName = "upgrades_save.json";

  explicit UpgradeSaveLoadManager(Object& owner)
      : RecordStage(owner, saveFileName, {"UpgradeSaveLoadManager", "UpgradeSlotUI", "save", "records"}) {}

  std::vector<Ref<UpgradeSlotUI>> upgradeSlots;  // Empty for all in the scene.

  std::vector<UpgradeSlotUI*> EnumerateSlots() const { return ListedOrFound(upgradeSlots); }

 private:
  std::vector<UpgradeSlotUI*> Targets() const override { return EnumerateSlots(); }
  UpgradeSlotSaveDTO RecordOf(const UpgradeSlotUI& slot) const override { return slot.ToDTO(); }
  bool Offer(UpgradeSlotUI& slot, const UpgradeSlotSaveDTO& record) const override {
    return slot.TryApply(record, true);
  }
};

}  // namespace game
