/*
 * Turns the upgrade table into Upgrade records and back, with nine fixed columns first and effect
 * pairs after them, so the read order, the headers and the write order have to change together.
 */
#include "game/content/tables/UpgradeCSVHandler.hpp"

#include <algorithm>

#include "game/content/tables/CellValues.hpp"
#include "game/content/tables/EffectColumns.hpp"

namespace game {
namespace {

constexpr std::size_t upgradeHeadColumns = 9;

Upgrade ReadUpgradeRow(CsvRow& row) {
  row.RequireColumns(upgradeHeadColumns);
  Upgrade upgrade;
  upgrade.coordinates.x = AsInt(row.Next()).Required();
  upgrade.coordinates.y = AsInt(row.Next()).Required();
  upgrade.title = row.Next().text;
  upgrade.desc = row.Next().text;
  upgrade.img_path = row.Next().text;
  // An unreadable cost type falls back to MONEY, while the coordinates, cost and flags are
  // required.
  upgrade.costType = AsEnum<Upgrade::CostType>(row.Next()).Or(Upgrade::CostType::MONEY);
  upgrade.cost = AsFloat(row.Next()).Required();
  upgrade.unlocked = AsBool(row.Next()).Required();
  upgrade.obtained = AsBool(row.Next()).Required();

  // RequireColumns has made sure of nine cells, so this unsigned subtraction can't wrap. A row of
  // 14 cells has 5 left, which make 2 whole pairs; the odd cell is not counted, and pairs beyond
  // MAX_EFFECTS are left out.
  const std::size_t wholePairs = (row.cells.size() - upgradeHeadColumns) / 2;
  upgrade.effects = ReadEffects<UpgradeEffect>(row, std::min(wholePairs, MAX_EFFECTS));
  return upgrade;
}

}  // namespace

std::vector<Upgrade> UpgradeCSVHandler::ReadUpgradesFromCSV(const core::Path& path) {
  return ReadRecordRows(path, ReadUpgradeRow);
}

void UpgradeCSVHandler::WriteUpgradesToCSV(const std::vector<Upgrade>& upgrades, const core::Path& path) {
  CsvWriter table(',');
  table.Add("X", "Y", "Title", "Description", "ImagePath", "CostType", "Cost", "Unlocked", "Obtained");
  WriteEffectHeaders(table);
  table.EndRow();
  for (const Upgrade& upgrade : upgrades) {
    table.Add(upgrade.coordinates.x, upgrade.coordinates.y, upgrade.title, upgrade.desc, upgrade.img_path);
    table.Add(upgrade.costType, upgrade.cost, upgrade.unlocked, upgrade.obtained);
    WriteEffects(table, upgrade.effects);
    table.EndRow();
  }
  table.Save(path);
}

}  // namespace game
