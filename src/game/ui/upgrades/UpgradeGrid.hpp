#pragma once

#include <string>
#include <vector>

#include "game/content/Upgrade.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Lays out the upgrades of one folder, where buying one unlocks those around it. What has been bought is kept
// in `gridPurchases`, which the grid follows, so a load or a new game reaches it even while it is hidden.
class UpgradeGrid final : public GameComponent {
 public:
  enum class GridShape { SQUARE, HORIZONTAL_HEXAGON, VERTICAL_HEXAGON };

  static constexpr std::string_view upgradeDataPath = "Upgrades\\";

  using GameComponent::GameComponent;

  std::string upgradeFolderPath;
  GridShape gridShape = GridShape::HORIZONTAL_HEXAGON;
  GridCell cellSize;
  int padding = 0;
  engine::Template upgradePrefab;  // Carries an UpgradeNode.

  Vec2 CoordinatesToGridPos(GridCell coordinates) const;
  void RevertAllUpgrades();

 private:
  void OnCreate() override;

  void LoadUpgrades();
  void InitGrid();
  std::vector<Ref<Upgrade>> NeighboursOf(const Upgrade& upgrade);
  void RecordPurchase(const Upgrade& upgrade);
  void ForgetPurchases();
  void FollowPurchases();
  bool Lists(std::string_view title) const;

  StringVariable& gridPurchases = shared.gridPurchases;
  UpgradeEvent& upgradePurchased = shared.upgradePurchased;
  UpgradeEvent& revertUpgrade = shared.revertUpgrade;
  VoidEvent& respecUpgrades = shared.respecUpgrades;

  std::vector<Upgrade> upgradeList;
};

}  // namespace game
