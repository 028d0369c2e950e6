#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Files.hpp"
#include "game/content/EnumNames.hpp"

namespace game {

template <class T>
concept Enumeration = std::is_enum_v<T>;

// `text` in double quotes when it holds a quote, a line break or one of `separators`, or begins or ends with
// a blank.
std::string QuotedIfNeeded(std::string_view text, std::string_view separators);

// Builds a table cell by cell. Numbers get a decimal point in every culture, and enumerations their names.
class CsvWriter {
 public:
  explicit CsvWriter(char separator) : separator(1, separator) {}

  void Add(const auto&... values) { (AddCell(CellText(values)), ...); }
  void EndRow();

  // Throws an Error that names the file.
  void Save(const core::Path& path) const;

 private:
  static std::string CellText(const char* text) { return text; }
  static std::string CellText(const std::string& text) { return text; }
  static std::string CellText(int number) { return std::to_string(number); }
  static std::string CellText(float number);
  static std::string CellText(bool flag);

  // Throws an Error for a value without a name, which no reader would take back.
  template <Enumeration Enum>
  std::string CellText(Enum value) const {
    if (!HasName(value)) {
      RefuseUnnamed(static_cast<int>(value));
    }
    return EnumName(value);
  }

  [[noreturn]] void RefuseUnnamed(int number) const;

  void AddCell(std::string_view text) { row.push_back(QuotedIfNeeded(text, separator)); }

  std::string separator;
  std::vector<std::string> row;
  std::string finishedRows;
  std::size_t finishedRowCount = 0;
};

}  // namespace game
