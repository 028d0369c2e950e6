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

  static void Fields(auto& self, auto field) { field("labUpgradeCosts", self.labUpgradeCosts); }
};

}  // namespace game
