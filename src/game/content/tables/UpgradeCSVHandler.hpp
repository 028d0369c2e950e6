#pragma once

#include <vector>

#include "core/Files.hpp"
#include "game/content/Upgrade.hpp"

namespace game {

// The upgrade table, which is strict: columns go by position, and a short row or an unreadable coordinate,
// price or flag throws an Error that names the place.
struct UpgradeCSVHandler {
  static std::vector<Upgrade> ReadUpgradesFromCSV(const core::Path& path);
  static void WriteUpgradesToCSV(const std::vector<Upgrade>& upgrades, const core::Path& path);
};

}  // namespace game
