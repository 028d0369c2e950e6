#pragma once

#include <chrono>
#include <optional>

namespace core {

using Date = std::chrono::year_month_day;

// None for a day that the calendar does not have, or that lies outside the years 1 to 9999.
inline std::optional<Date> ExistingDate(int year, int month, int day) {
  // The ranges come first because the standard types wrap a number that is too large for them.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const Date date = std::chrono::year(year) / month / day;
  return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace core
