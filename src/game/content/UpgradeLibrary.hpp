#pragma once

#include <span>
#include <string_view>

#include "game/content/Upgrade.hpp"

namespace game {

// The production list, in which every upgrade finds its translation keys by title. Grids and slots load
// records of their own to buy.
class UpgradeLibrary {
 public:
  static constexpr std::string_view upgradeDataPath = "Upgrades/Production";

  static void Load(const engine::Resources& resources);
  static void Clear();

  static std::span<const Upgrade> Upgrades();
};

}  // namespace game
