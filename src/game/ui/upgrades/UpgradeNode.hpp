/*
 * Ties one upgrade to a tile and to the object that owns this node; Init must run before Refresh,
 * which reads through the stored upgrade.
 */
#pragma once

#include "game/state/GameComponent.hpp"
#include "game/ui/upgrades/UpgradeTile.hpp"

namespace game {

// One cell of an upgrade grid.
class UpgradeNode final : public GameComponent {
 public:
  UpgradeNode(Object& owner, UpgradeTile& tile) : GameComponent(owner), tile(tile) {}

  void Init(Upgrade& upgrade) {
    upgradeData = &upgrade;
    // The link goes both ways: a later Init with the same upgrade moves it to that node's owner.
    upgrade.parentNode = &Owner();
    tile.Bind(upgrade);
  }

  void SelectUpgrade() { selectedUpgrade.Set(upgradeData); }
  void Refresh() { tile.ShowOwned(upgradeData->obtained); }

 private:
  UpgradeVariable& selectedUpgrade = shared.selectedUpgrade;

  UpgradeTile& tile;
  Ref<Upgrade> upgradeData;
};

}  // namespace game
