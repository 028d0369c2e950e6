/*
 * Splits table text into rows of cells and records where each cell stands. ParseCsv drives a
 * scanner that eats the text from the front: it settles the separator, takes cells up to a line
 * break and checks them for UTF-8 before going on. A cell counts as quoted only if its closing
 * quote is followed by the end of the cell; otherwise its quotes are ordinary characters. The
 * scanner's line count feeds the places named in error messages.
 */
#include "game/content/tables/CsvReader.hpp"

#include <algorithm>
#include <optional>

#include "core/Error.hpp"
#include "core/Strings.hpp"

namespace game {
namespace {

// A position in a table's text. It is cheap to copy, so a row can be tried with one separator first.
struct CsvScanner {
  std::string_view rest;
  std::string_view source;
  bool trims = false;
  int line = 1;

  // A comma row has semicolons only inside quotes.
  char SeparatorOfNextRow() const {
    // The trial runs on a copy, so the real position does not move. The row a,b;c splits at the
    // comma into a and b;c, whose bare semicolon makes the answer ";". A row without commas gets
    // ";" too.
    const std::vector<CsvCell> cells = CsvScanner(*this).TakeRow(',').cells;
    const auto showsSemicolon = [](const CsvCell& cell) {
      return !cell.quoted && cell.text.find(';') != std::string::npos;
    };
    return cells.size() > 1 && std::ranges::none_of(cells, showsSemicolon) ? ',' : ';';
  }

  CsvRow TakeRow(std::optional<char> separator) {
    const std::string cellEnds = separator ? std::string{'\r', '\n', *separator} : "\r\n";
    // The place is fixed before the cells are taken, so a row with line breaks inside quotes is
    // reported at the line where it starts.
    CsvRow row{.place = fmt::format("{}: line {}", source, line)};
    // An empty line ends the loop at once and gives no cells. A separator just taken promises one
    // more cell, so "a," yields "a" and an empty cell.
    for (bool more = !TakeLineBreak(); more;) {
      row.cells.push_back(TakeCell(cellEnds, row.Cell(row.cells.size())));
      more = !TakeLineBreak() && separator && Take({&*separator, 1});
    }
    return row;
  }

  CsvCell TakeCell(std::string_view ends, CsvCell cell) {
    const std::optional<std::size_t> quotedLength = QuotedCellLength(ends);
    std::string_view raw = rest.substr(0, quotedLength.value_or(rest.find_first_of(ends)));
    rest.remove_prefix(raw.size());
    line += static_cast<int>(std::ranges::count(raw, '\n'));

    raw = trims ? core::Trim(raw) : raw;
    cell.quoted = quotedLength.has_value();
    cell.text = cell.quoted ? Unquoted(raw) : std::string(raw);
    return cell;
  }

  // None unless the next cell opens with a quote whose partner closes the cell.
  std::optional<std::size_t> QuotedCellLength(std::string_view ends) const {
    const std::string_view padding = trims ? " \t" : "";
    const std::size_t opening = rest.find_first_not_of(padding);
    if (opening == std::string_view::npos || rest[opening] != '"') {
      return std::nullopt;
    }
    std::size_t closing = rest.find('"', opening + 1);
    // Doubled quotes are stepped over in pairs. In "a""b",c the search stops at the quote after b,
    // and the comma behind it closes the cell, which reads a"b. In "a"b,c a letter follows the
    // quote, so the cell is plain text.
    while (closing != std::string_view::npos && rest.substr(closing).starts_with(R"("")")) {
      closing = rest.find('"', closing + 2);
    }
    if (closing == std::string_view::npos) {
      return std::nullopt;
    }
    const std::size_t end = std::min(rest.find_first_not_of(padding, closing + 1), rest.size());
    const bool closesCell = end == rest.size() || ends.find(rest[end]) != std::string_view::npos;
    return closesCell ? std::optional(end) : std::nullopt;
  }

  bool TakeLineBreak() {
    // "\r\n" is tried first, since taking "\r" alone would leave "\n" to count as another, empty
    // line.
    const bool taken = Take("\r\n") || Take("\n") || Take("\r");
    line += taken ? 1 : 0;
    return taken;
  }

  bool Take(std::string_view expected) {
    const bool found = rest.starts_with(expected);
    rest.remove_prefix(found ? expected.size() : 0);
    return found;
  }
};

void RequireUtf8(const CsvRow& row) {
  for (const CsvCell& cell : row.cells) {
    if (core::ValidUtf8(cell.text) != cell.text) {
      throw core::Error("{}: expected text saved as UTF-8", cell.place);
    }
  }
}

}  // namespace

CsvCell CsvRow::Cell(std::size_t column) const {
  return column < cells.size() ? cells[column]
                               : CsvCell{.place = fmt::format("{}, column {}", place, column + 1)};
}

bool CsvRow::IsBlank() const {
  // A lone pair of quotes is how a table of one column writes an empty record; quotes around every blank cell
  // are only how some writers write an empty row.
  const bool lone = cells.size() == 1;
  return std::ranges::all_of(
      cells, [lone](const CsvCell& cell) { return !(lone && cell.quoted) && core::Trim(cell.text).empty(); });
}

void CsvRow::RequireColumns(std::size_t count) const {
  if (cells.size() < count) {
    // Cell(cells.size()) is the first cell past the end: with 70 cells and 76 needed, the place
    // says column 71.
    throw core::Error("{}: expected {} columns, found {}", Cell(cells.size()).place, count, cells.size());
  }
}

std::vector<CsvRow> ParseCsv(std::string_view text, CsvDialect dialect, const std::string& source) {
  CsvScanner scanner{.rest = text, .source = source, .trims = dialect != CsvDialect::ByHeader};
  std::vector<CsvRow> rows;
  std::optional<char> separator;
  while (!scanner.rest.empty()) {
    if (dialect == CsvDialect::ByLine || (dialect == CsvDialect::ByHeader && rows.empty())) {
      separator = scanner.SeparatorOfNextRow();
    }
    RequireUtf8(rows.emplace_back(scanner.TakeRow(separator)));
  }
  return rows;
}

std::vector<CsvRow> ReadCsv(const core::Path& path, CsvDialect dialect) {
  return ParseCsv(core::ReadTextFile(path), dialect, path.string());
}

std::string Unquoted(std::string_view text) {
  // The length check keeps a single quote character from serving as both the opening and the
  // closing one.
  const bool enclosed = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return enclosed ? core::ReplaceAll(std::string(text.substr(1, text.size() - 2)), R"("")", R"(")")
                  : std::string(text);
}

}  // namespace game
