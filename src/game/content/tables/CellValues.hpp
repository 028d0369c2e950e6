#pragma once

#include <optional>
#include <string_view>

#include "core/Culture.hpp"
#include "game/content/EnumNames.hpp"
#include "game/content/tables/CsvReader.hpp"

namespace game {

// What a cell was read as, if it could be. The column decides whether a cell that could not is an error.
template <class T>
struct CellValue {
  CsvCell cell;
  std::string_view expected;
  std::optional<T> value;

  // Throws an Error that names the cell.
  T Required() const;

  // These two log a warning about a cell that is neither blank nor readable.
  std::optional<T> IfReadable() const;
  T Or(T fallback) const { return IfReadable().value_or(fallback); }
};

enum class LetterCase { Exact, Any };

CellValue<int> AsInt(const CsvCell& cell);
CellValue<float> AsFloat(const CsvCell& cell);
CellValue<bool> AsBool(const CsvCell& cell);

// Year first, or as the device's culture writes dates. A time of day after it is ignored.
CellValue<core::Date> AsDate(const CsvCell& cell);

// The position of the name in `names`; a number stands for itself if it has a name.
std::optional<int> ParseEnumNumber(std::string_view text, NameTable names, LetterCase letterCase);

template <class Enum>
CellValue<Enum> AsEnum(const CsvCell& cell, LetterCase letterCase = LetterCase::Exact) {
  const std::optional<int> number = ParseEnumNumber(cell.text, NamesOf(Enum{}), letterCase);
  return {cell, "one of this column's names",
          number ? std::optional(static_cast<Enum>(*number)) : std::nullopt};
}

[[noreturn]] void RefuseCell(const CsvCell& cell, std::string_view expected);
void WarnOfIgnoredCell(const CsvCell& cell, std::string_view expected);

template <class T>
T CellValue<T>::Required() const {
  if (!value) {
    RefuseCell(cell, expected);
  }
  return *value;
}

template <class T>
std::optional<T> CellValue<T>::IfReadable() const {
  if (!value) {
    WarnOfIgnoredCell(cell, expected);
  }
  return value;
}

}  // namespace game
