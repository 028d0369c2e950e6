#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ChairmanTrait.hpp"
#include "game/content/tables/CsvReader.hpp"

namespace game {

// The trait table, which is tolerant: columns are found by name in any letter case, numbers may have a
// decimal comma, and an unreadable cell gives the default.
struct ChairmanTraitCSVHandler {
  using ColumnIndex = std::map<std::string, std::size_t>;

  // A missing file logs an error and gives no traits.
  static std::vector<ChairmanTrait> ReadTraitsFromCSV(const core::Path& path);
  static void WriteTraitsToCSV(const std::vector<ChairmanTrait>& traits, const core::Path& path);

  static CsvRow SplitCsvLine(std::string_view line);

  // Of two columns with one name, the later counts.
  static ColumnIndex BuildIndex(const CsvRow& header);

  static std::string GetString(const CsvRow& fields, const ColumnIndex& index, std::string_view key);
  static int GetInt(const CsvRow& fields, const ColumnIndex& index, std::string_view key);
  static float GetFloat(const CsvRow& fields, const ColumnIndex& index, std::string_view key);
  static float ParseFloatFlexible(std::string_view token);

  // Semicolons become commas.
  static std::string Safe(const std::string& text);
};

}  // namespace game
