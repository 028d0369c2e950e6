#pragma once

#include <optional>
#include <vector>

#include "engine/services/Resources.hpp"

namespace game {

// What each production upgrade of a laboratory costs, by the level it starts from.
struct LabUpgradeCostTable {
  std::vector<float> labUpgradeCosts;

  static LabUpgradeCostTable Load(const engine::Resources& resources);

  // None when a laboratory of that level cannot be upgraded.
  std::optional<float> CostAt(int level) const;

  // How many upgrades a laboratory can have.
  int Levels() const { return static_cast<int>(labUpgradeCosts.size()); }

  static void Fields(auto& self, auto field) { field("labUpgradeCosts", self.labUpgradeCosts); }
};

}  // namespace game
