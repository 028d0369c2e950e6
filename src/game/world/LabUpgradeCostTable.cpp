/*
 * Reads the upgrade costs from a tuning asset and looks them up by level.
 */
#include "game/world/LabUpgradeCostTable.hpp"

#include "core/Record.hpp"

namespace game {

LabUpgradeCostTable LabUpgradeCostTable::Load(const engine::Resources& resources) {
  const engine::TextAsset file = resources.LoadText("Tuning/lab_upgrade_costs");
  return core::FromJson<LabUpgradeCostTable>(file.text, file.source);
}

std::optional<float> LabUpgradeCostTable::CostAt(int level) const {
  // With three costs, levels 0 to 2 have a price and level 3 has none.
  if (level < 0 || level >= std::ssize(labUpgradeCosts)) {
    return std::nullopt;
  }
  return labUpgradeCosts[level];
}

}  // namespace game
