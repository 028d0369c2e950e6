/*
 * Reads the text of table cells as numbers, flags, dates and enumeration values. Each As function
 * pairs the result with the cell and a phrase for what was expected, and reports nothing itself.
 * The column's code then picks Required, which ends in RefuseCell, or IfReadable or Or, which end
 * in WarnOfIgnoredCell.
 */
#include "game/content/tables/CellValues.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "core/Strings.hpp"

namespace game {
namespace {

std::optional<core::Date> DateIfComplete(std::optional<int> year, std::optional<int> month,
                                         std::optional<int> day) {
  return year && month && day ? core::ExistingDate(*year, *month, *day) : std::nullopt;
}

// Spreadsheets shorten the years from 1950 to 2049 to two digits.
std::optional<int> ParseYear(std::string_view text) {
  const std::optional<int> year = core::ParseInt(text);
  // "49" becomes 2049 and "50" becomes 1950; longer texts are kept as they are.
  return year && text.size() <= 2 ? *year + (*year < 50 ? 2000 : 1900) : year;
}

std::optional<core::Date> ParseDate(std::string_view text) {
  text = text.substr(0, text.find_first_of(" T"));
  const std::size_t mark = text.find_first_of("-/.");
  // Without any separator the text stays in one part and fails the count below.
  const char separator = mark != std::string_view::npos ? text[mark] : '-';
  const std::vector<std::string_view> parts = core::Split(text, separator);
  if (parts.size() != 3) {
    return std::nullopt;
  }
  // Year first: "1984/2/29" passes by its long first part. "29-02-1984" doesn't, and goes on to
  // the culture's order.
  if (parts[0].size() > 2 || (separator == '-' && parts[2].size() <= 2)) {
    return DateIfComplete(core::ParseInt(parts[0]), core::ParseInt(parts[1]), core::ParseInt(parts[2]));
  }
  const bool dayFirst = core::Culture::Current().dayFirst;
  // The year is last here; only day and month trade places.
  return DateIfComplete(ParseYear(parts[2]), core::ParseInt(parts[dayFirst ? 1 : 0]),
                        core::ParseInt(parts[dayFirst ? 0 : 1]));
}

}  // namespace

CellValue<int> AsInt(const CsvCell& cell) {
  return {cell, "a whole number", core::ParseInt(cell.text)};
}

CellValue<float> AsFloat(const CsvCell& cell) {
  return {cell, "a number such as 0.5", core::ParseFloat(cell.text)};
}

CellValue<bool> AsBool(const CsvCell& cell) {
  return {cell, "True or False", core::ParseBool(cell.text)};
}

CellValue<core::Date> AsDate(const CsvCell& cell) {
  // Trimming comes first because ParseDate cuts at the first space, and a leading one would leave
  // nothing.
  return {cell, "a date such as 1984-02-29", ParseDate(core::Trim(cell.text))};
}

std::optional<int> ParseEnumNumber(std::string_view text, NameTable names, LetterCase letterCase) {
  const std::string_view trimmed = core::Trim(text);
  // Only the cell is put in upper case, which suffices as the names are spelled that way.
  const auto name =
      std::ranges::find(names, letterCase == LetterCase::Any ? core::ToUpper(trimmed) : std::string(trimmed));
  if (name != names.end()) {
    return static_cast<int>(name - names.begin());
  }
  const std::optional<int> number = core::ParseInt(text);
  // With three names, "2" is accepted and "3" is not.
  return number && *number >= 0 && *number < std::ssize(names) ? number : std::nullopt;
}

void RefuseCell(const CsvCell& cell, std::string_view expected) {
  throw core::Error(R"({}: expected {}, found "{}")", cell.place, expected, cell.text);
}

void WarnOfIgnoredCell(const CsvCell& cell, std::string_view expected) {
  // A blank cell counts as left out on purpose and stays silent.
  if (!core::Trim(cell.text).empty()) {
    core::LogWarning(R"({}: expected {}, so "{}" is ignored)", cell.place, expected, cell.text);
  }
}

}  // namespace game
