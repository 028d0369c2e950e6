/*
 * Converts between the plain numbers that content holds and calendar dates, and reads the device's
 * local day as the default.
 */
#include "game/content/DatedChairmanEvent.hpp"

#include <ctime>

namespace game {

InspectorDateTime::InspectorDateTime() {
  constexpr int firstYearOfTm = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  Year = firstYearOfTm + today.tm_year;
  // tm counts months from 0 and years from 1900.
  Month = today.tm_mon + 1;
  Day = today.tm_mday;
}

core::Date InspectorDateTime::Value() const {
  return std::chrono::year(Year) / Month / Day;
}

void InspectorDateTime::SetValue(core::Date date) {
  Year = static_cast<int>(date.year());
  Month = static_cast<int>(static_cast<unsigned>(date.month()));
  Day = static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace game
