#pragma once

#include <string>

#include "core/Culture.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// Where the calendar writes the date.
class DateLabel {
 public:
  virtual ~DateLabel() = default;
  virtual void ShowDate(const std::string& text) = 0;
};

// The calendar: one day every tick. The date is kept in three shared variables, so it is saved with them.
class GameDateDisplay final : public TickBehavior {
 public:
  GameDateDisplay(Object& owner, DateLabel& dateDisplay) : TickBehavior(owner), dateDisplay(dateDisplay) {}

  // Handlers of a new month or year find the new day here, and still the old one in the variables.
  static core::Date CurrentDate() { return currentDate; }
  static std::string CurrentDateString() { return core::DateTimeText(currentDate); }

  void Tick() override;

 private:
  void OnStart() override;

  core::Date StoredDate();
  void Show(core::Date date);

  static inline core::Date currentDate{};

  IntVariable& currentDay = shared.currentDay;
  IntVariable& currentMonth = shared.currentMonth;
  IntVariable& currentYear = shared.currentYear;
  VoidEvent& yearPassed = shared.yearPassed;
  VoidEvent& monthPassed = shared.monthPassed;

  DateLabel& dateDisplay;
};

}  // namespace game
