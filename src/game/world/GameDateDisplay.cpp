/*
 * Moves the calendar on by one day per tick and announces new months and years. The shared
 * variables hold the stored date, and the static one holds the date on show.
 */
#include "game/world/GameDateDisplay.hpp"

#include "core/Log.hpp"

namespace game {

void GameDateDisplay::Tick() {
  const core::Date yesterday = StoredDate();
  // Counting in whole days carries over month ends and leap years: 28 February 2023 is followed by
  // 1 March.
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
  const auto stored = [this] {
    return core::ExistingDate(currentYear.Value(), currentMonth.Value(), currentDay.Value());
  };
  if (!stored()) {
    core::LogError("{}/{}/{} is not a date; the calendar goes back to its start", currentDay.Value(),
                   currentMonth.Value(), currentYear.Value());
    currentDay.Reset();
    currentMonth.Reset();
    currentYear.Reset();
  }
  // The variables are read again, since a reset may have changed them; the date last shown is the
  // fallback.
  return stored().value_or(currentDate);
}

void GameDateDisplay::Show(core::Date date) {
  currentDate = date;
  dateDisplay.ShowDate(core::DayMonthYearText(date));
}

}  // namespace game
