/*
 * Loads a folder of upgrades, makes a node for each and keeps their state in step with a shared
 * string of bought titles. A purchase or a respec only rewrites that string; the watcher then
 * works out afresh what is obtained and unlocked. Titles are the key, so they must be unique and
 * must not contain the separator.
 */
#include "game/ui/upgrades/UpgradeGrid.hpp"

#include <algorithm>

#include "core/Strings.hpp"
#include "game/content/LoadRecords.hpp"
#include "game/ui/upgrades/UpgradeNode.hpp"

namespace game {
namespace {

// Ends each title in `gridPurchases`.
constexpr char purchaseEnd = ';';

// Hexagons interlock along one axis, and every other line of them is shifted along the second.
int InterlockedOffset(int index, int extent, int padding) {
  // In whole numbers: an extent of 100 and a padding of 10 put index 2 at 170.
  return index * (padding + 3 * extent / 4);
}

int StaggeredOffset(int index, int line, int extent, int padding) {
  return index * (padding + extent / 2) - (line % 2 == 1 ? extent / 2 : 0);
}

}  // namespace

Vec2 UpgradeGrid::CoordinatesToGridPos(GridCell coordinates) const {
  const auto [x, y] = coordinates;
  switch (gridShape) {
    case GridShape::SQUARE:
      return {x * (cellSize.x + padding), y * (cellSize.y + padding)};
    case GridShape::HORIZONTAL_HEXAGON:
      return {InterlockedOffset(x, cellSize.x, padding), StaggeredOffset(y, x, cellSize.y, padding)};
    case GridShape::VERTICAL_HEXAGON:
      return {StaggeredOffset(x, y, cellSize.x, padding), InterlockedOffset(y, cellSize.y, padding)};
  }
  // Reached only by a value outside the enum.
  return {};
}

void UpgradeGrid::RevertAllUpgrades() {
  for (Upgrade& upgrade : upgradeList) {
    revertUpgrade.Raise(upgrade);
  }
  // Comes last, so that the titles are still recorded while `revertUpgrade` is being raised.
  ForgetPurchases();
}

void UpgradeGrid::OnCreate() {
  LoadUpgrades();
  InitGrid();
  Listen(respecUpgrades, &UpgradeGrid::RevertAllUpgrades);
  Listen(upgradePurchased, &UpgradeGrid::RecordPurchase);
  // Must follow `InitGrid`, because `FollowPurchases` needs the neighbours and the node of each
  // upgrade.
  Watch(gridPurchases, &UpgradeGrid::FollowPurchases);
}

void UpgradeGrid::LoadUpgrades() {
  const std::string folder = std::string(upgradeDataPath) + upgradeFolderPath;
  // Neighbours point into this vector, so it must not grow or be reordered once the grid is built.
  upgradeList = LoadRecords<Upgrade>(Service<engine::Resources>(), folder);
}

void UpgradeGrid::InitGrid() {
  for (Upgrade& upgrade : upgradeList) {
    // Keeps the loaded state, so that an upgrade open from the start stays open after a respec.
    upgrade.startsUnlocked = upgrade.unlocked;
    upgrade.SetAdjacents(NeighboursOf(upgrade));
    Object& node = Owner().Instantiate(upgradePrefab);
    node.Get<UpgradeNode>()->Init(upgrade);
    node.SetLocalPosition(CoordinatesToGridPos(upgrade.coordinates));
  }
}

std::vector<Ref<Upgrade>> UpgradeGrid::NeighboursOf(const Upgrade& upgrade) {
  std::vector<Ref<Upgrade>> neighbours;
  for (Upgrade& other : upgradeList) {
    if (upgrade.IsAdjacent(other)) {
      neighbours.emplace_back(&other);
    }
  }
  return neighbours;
}

void UpgradeGrid::RecordPurchase(const Upgrade& upgrade) {
  // The event is shared by all grids, so only the one whose object holds the node records the
  // purchase. Otherwise a title could be added more than once.
  if (upgrade.parentNode && upgrade.parentNode->Parent() == &Owner()) {
    gridPurchases.Set(gridPurchases.Value() + upgrade.title + purchaseEnd);
  }
}

void UpgradeGrid::ForgetPurchases() {
  std::string ofOtherGrids;
  for (const std::string_view title : core::Split(gridPurchases.Value(), purchaseEnd)) {
    // Skips the empty piece after the last separator. If only A is listed here, "A;B;" becomes
    // "B;".
    if (!title.empty() && !Lists(title)) {
      ofOtherGrids.append(title).push_back(purchaseEnd);
    }
  }
  gridPurchases.Set(ofOtherGrids);
}

void UpgradeGrid::FollowPurchases() {
  const auto bought = core::Split(gridPurchases.Value(), purchaseEnd);
  for (Upgrade& upgrade : upgradeList) {
    upgrade.obtained = std::ranges::count(bought, upgrade.title) > 0;
  }
  // A second pass, since a neighbour later in the list must have its `obtained` settled before it
  // is read.
  for (Upgrade& upgrade : upgradeList) {
    const bool besideBought =
        std::ranges::any_of(upgrade.adjacentUpgrades, [](const Upgrade* other) { return other->obtained; });
    upgrade.SetUnlocked(upgrade.startsUnlocked || besideBought);
    upgrade.parentNode->Get<UpgradeNode>()->Refresh();
  }
}

bool UpgradeGrid::Lists(std::string_view title) const {
  return std::ranges::count(upgradeList, title, &Upgrade::title) > 0;
}

}  // namespace game
