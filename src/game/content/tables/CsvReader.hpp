#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Files.hpp"

namespace game {

// One cell of a table, without its quotes. It knows where it stands, for messages.
struct CsvCell {
  std::string text;
  std::string place;
  bool quoted = false;
};

// One row of a table. An empty line has no cells, and a cell beyond the end of a row reads as empty. A row
// whose cells are all blanks, in quotes or not, is blank, and makes no record; but a lone cell in quotes is
// an empty record.
struct CsvRow {
  std::string place;
  std::vector<CsvCell> cells;
  std::size_t nextColumn = 0;

  CsvCell Cell(std::size_t column) const;
  CsvCell Next() { return Cell(nextColumn++); }
  bool IsBlank() const;

  // Throws an Error that names the first missing column.
  void RequireColumns(std::size_t count) const;
};

enum class CsvDialect {
  ByHeader,  // The first line chooses between ";" and "," for all; cells are taken as they stand.
  ByLine,    // Each line chooses for itself; cells are trimmed.
  OneColumn  // Nothing separates; cells are trimmed.
};

// A cell in double quotes may hold separators, line breaks and doubled quotes; any other quote is plain text.
// Throws an Error that names `source` and the place when the text is not UTF-8.
std::vector<CsvRow> ParseCsv(std::string_view text, CsvDialect dialect, const std::string& source);

std::vector<CsvRow> ReadCsv(const core::Path& path, CsvDialect dialect);

// A table whose columns go by position: one record from each row below the header that is not blank.
template <class Record>
std::vector<Record> ReadRecordRows(const core::Path& path, Record (*readRow)(CsvRow&)) {
  std::vector<CsvRow> rows = ReadCsv(path, CsvDialect::ByHeader);
  std::vector<Record> records;
  for (std::size_t index = 1; index < rows.size(); ++index) {
    if (!rows[index].IsBlank()) {
      records.push_back(readRow(rows[index]));
    }
  }
  return records;
}

// The text between enclosing double quotes, its doubled quotes made single; any other text as it is.
std::string Unquoted(std::string_view text);

}  // namespace game
