#include "game/content/tables/CsvWriter.hpp"

#include <fmt/format.h>

#include "core/Culture.hpp"
#include "core/Error.hpp"
#include "core/Strings.hpp"

namespace game {

std::string QuotedIfNeeded(std::string_view text, std::string_view separators) {
  // Readers that trim would lose the blanks around a text that is not in quotes.
  const bool padded = core::Trim(text).size() != text.size();
  if (!padded && text.find_first_of(std::string("\"\r\n").append(separators)) == std::string_view::npos) {
    return std::string(text);
  }
  return fmt::format(R"("{}")", core::ReplaceAll(std::string(text), R"(")", R"("")"));
}

void CsvWriter::EndRow() {
  finishedRows += fmt::format("{}\n", fmt::join(row, separator));
  row.clear();
  ++finishedRowCount;
}

void CsvWriter::RefuseUnnamed(int number) const {
  throw core::Error("line {}, column {}: {} has no name to write", finishedRowCount + 1, row.size() + 1,
                    number);
}

void CsvWriter::Save(const core::Path& path) const {
  core::WriteFileAtomically(path, finishedRows);
}

std::string CsvWriter::CellText(float number) {
  // The shortest text that reads back as the same number.
  return fmt::to_string(number);
}

std::string CsvWriter::CellText(bool flag) {
  return core::BoolText(flag);
}

}  // namespace game
