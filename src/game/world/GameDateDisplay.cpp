#include "game/world/GameDateDisplay.hpp"

#include "core/Log.hpp"

namespace game {
namespace {

core::Date DateOf(int day, int month, int year) {
  return std::chrono::year(year) / month / day;
}

// The ranges come first because the standard date types wrap a number that is too large for them.
bool IsValidDate(int day, int month, int year) {
  constexpr int lastYear = 9999;
  return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 1 && year <= lastYear &&
         DateOf(day, month, year).ok();
}

}  // namespace

void GameDateDisplay::Tick() {
  const core::Date yesterday = StoredDate();
  const core::Date today = std::chrono::sys_days(yesterday) + std::chrono::days(1);
  Show(today);
  if (today.year() != yesterday.year()) {
    yearPassed.Raise();
  }
  if (today.month() != yesterday.month()) {
    monthPassed.Raise();
  }
  currentDay.Set(static_cast<int>(unsigned{today.day()}));
  currentMonth.Set(static_cast<int>(unsigned{today.month()}));
  currentYear.Set(int{today.year()});
}

void GameDateDisplay::OnStart() {
  Show(StoredDate());
}

core::Date GameDateDisplay::StoredDate() {
  if (!IsValidDate(currentDay.Value(), currentMonth.Value(), currentYear.Value())) {
    core::LogError("{}/{}/{} is not a date; the calendar goes back to its start", currentDay.Value(),
                   currentMonth.Value(), currentYear.Value());
    currentDay.Reset();
    currentMonth.Reset();
    currentYear.Reset();
  }
  return DateOf(currentDay.Value(), currentMonth.Value(), currentYear.Value());
}

void GameDateDisplay::Show(core::Date date) {
  currentDate = date;
  dateDisplay.ShowDate(core::DayMonthYearText(date));
}

}  // namespace game
