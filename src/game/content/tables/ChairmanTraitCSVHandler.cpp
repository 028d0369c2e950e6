/*
 * Turns a table of traits into ChairmanTrait records and back. Reading parses the rows, maps the
 * header's upper-cased names to column numbers and looks up the cells of the later rows by name,
 * so the order of columns is free and a missing column reads as an empty cell. Writing puts out
 * fixed headers and pads the effects to five pairs. The two directions share nothing but the
 * column names, which must stay the same on both sides.
 */
#include "game/content/tables/ChairmanTraitCSVHandler.hpp"

#include <span>

#include "core/Log.hpp"
#include "core/Strings.hpp"
#include "game/content/tables/CellValues.hpp"
#include "game/content/tables/EffectColumns.hpp"

namespace game {
namespace {

using TraitTable = ChairmanTraitCSVHandler;

CsvCell NamedCell(const CsvRow& row, const TraitTable::ColumnIndex& index, std::string_view name) {
  const auto column = index.find(core::ToUpper(name));
  return column != index.end() ? row.Cell(column->second) : CsvCell{};
}

// Every comma becomes a point before parsing, so "2,5" is read as 2.5. A comma between thousands
// is treated the same way: "1,234" is parsed as "1.234".
CellValue<float> AsFlexibleFloat(CsvCell cell) {
  cell.text = core::ReplaceAll(cell.text, ",", ".");
  return AsFloat(cell);
}

ChairmanTrait ReadTraitRow(const CsvRow& row, const TraitTable::ColumnIndex& index) {
  ChairmanTrait trait;
  trait.level = TraitTable::GetInt(row, index, "Level");
  trait.title = TraitTable::GetString(row, index, "Title");
  trait.desc = TraitTable::GetString(row, index, "Description");
  trait.costType =
      AsEnum<Upgrade::CostType>(NamedCell(row, index, "CostType"), LetterCase::Any).Or(trait.costType);
  trait.requiredTokens = TraitTable::GetFloat(row, index, "Cost");
  // Effects are packed: when Effect1Param is unreadable and Effect2Param is good, the second pair
  // becomes effects[0], and a later write puts it under Effect1Param.
  for (std::size_t number = 1; number <= MAX_EFFECTS; ++number) {
    const CsvCell cell = NamedCell(row, index, EffectParamColumn(number));
    if (const auto parameter = AsEnum<ChairmanTraitEffect::Parameter>(cell, LetterCase::Any).IfReadable()) {
      trait.effects.push_back({*parameter, TraitTable::GetFloat(row, index, EffectValueColumn(number))});
    }
  }
  return trait;
}

}  // namespace

std::vector<ChairmanTrait> ChairmanTraitCSVHandler::ReadTraitsFromCSV(const core::Path& path) {
  if (!std::filesystem::exists(path)) {
    core::LogError("CSV not found at: {}", path.string());
    return {};
  }
  const std::vector<CsvRow> rows = ReadCsv(path, CsvDialect::ByLine);
  // front() and subspan(1) below both need at least one row, so a table without rows must leave
  // here.
  if (rows.empty()) {
    return {};
  }
  const ColumnIndex index = BuildIndex(rows.front());
  std::vector<ChairmanTrait> traits;
  for (const CsvRow& row : std::span(rows).subspan(1)) {
    if (!row.IsBlank()) {
      traits.push_back(ReadTraitRow(row, index));
    }
  }
  return traits;
}

void ChairmanTraitCSVHandler::WriteTraitsToCSV(const std::vector<ChairmanTrait>& traits,
                                               const core::Path& path) {
  CsvWriter table(';');
  table.Add("Level", "Title", "Description", "CostType", "Cost");
  WriteEffectHeaders(table);
  table.EndRow();
  for (const ChairmanTrait& trait : traits) {
    table.Add(trait.level, Safe(trait.title), Safe(trait.desc), trait.costType, trait.requiredTokens);
    WriteEffects(table, trait.effects);
    table.EndRow();
  }
  table.Save(path);
}

CsvRow ChairmanTraitCSVHandler::SplitCsvLine(std::string_view line) {
  // An empty line parses to no rows, and front() needs one.
  return line.empty() ? CsvRow{} : ParseCsv(line, CsvDialect::ByLine, "Trait table").front();
}

ChairmanTraitCSVHandler::ColumnIndex ChairmanTraitCSVHandler::BuildIndex(const CsvRow& header) {
  ColumnIndex index;
  for (std::size_t column = 0; column < header.cells.size(); ++column) {
    // NamedCell upper-cases the name it looks for, so the keys must be upper-cased here too: "
    // Level " is stored as "LEVEL".
    index[core::ToUpper(core::Trim(header.cells[column].text))] = column;
  }
  return index;
}

std::string ChairmanTraitCSVHandler::GetString(const CsvRow& fields, const ColumnIndex& index,
                                               std::string_view key) {
  return NamedCell(fields, index, key).text;
}

int ChairmanTraitCSVHandler::GetInt(const CsvRow& fields, const ColumnIndex& index, std::string_view key) {
  return AsInt(NamedCell(fields, index, key)).Or(0);
}

float ChairmanTraitCSVHandler::GetFloat(const CsvRow& fields, const ColumnIndex& index,
                                        std::string_view key) {
  return AsFlexibleFloat(NamedCell(fields, index, key)).Or(0);
}

float ChairmanTraitCSVHandler::ParseFloatFlexible(std::string_view token) {
  return AsFlexibleFloat({.text = std::string(token)}).value.value_or(0);
}

// WriteTraitsToCSV separates cells with semicolons. A title "a;b" is stored as "a,b", and reading
// does not bring the semicolon back.
std::string ChairmanTraitCSVHandler::Safe(const std::string& text) {
  return core::ReplaceAll(text, ";", ",");
}

}  // namespace game
