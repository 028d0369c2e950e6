/*
 * Holds the one production list. Load replaces it whole, so a span from Upgrades() lasts only
 * until the next Load or Clear.
 */
#include "game/content/UpgradeLibrary.hpp"

#include <vector>

#include "game/content/LoadRecords.hpp"

namespace game {
namespace {

std::vector<Upgrade> productionList;

}  // namespace

void UpgradeLibrary::Load(const engine::Resources& resources) {
  productionList = LoadRecords<Upgrade>(resources, upgradeDataPath);
}

void UpgradeLibrary::Clear() {
  productionList.clear();
}

std::span<const Upgrade> UpgradeLibrary::Upgrades() {
  return productionList;
}

}  // namespace game
