#pragma once

#include <string>

#include "core/Culture.hpp"
#include "game/content/ChairmanChainEvent.hpp"

namespace game {

// A calendar day as content writes it. It starts as the device's today.
struct InspectorDateTime {
  InspectorDateTime();
  explicit InspectorDateTime(core::Date date) { SetValue(date); }

  int Year = 1;
  int Month = 1;
  int Day = 1;

  static void Fields(auto& self, auto field) {
    field("Year", self.Year);
    field("Month", self.Month);
    field("Day", self.Day);
  }

  core::Date Value() const;
  void SetValue(core::Date date);
  bool Equals(core::Date date) const { return *this == InspectorDateTime(date); }

  bool operator==(const InspectorDateTime&) const = default;
};

// An event that may happen on one day of the calendar, in one region.
class DatedChairmanEvent : public ChairmanChainEvent {
 public:
  InspectorDateTime triggerDate;
  float triggerChance = 0.5F;
  std::string affectedRegion;  // The region's object name.

  static void Fields(auto& self, auto field) {
    ChairmanChainEvent::Fields(self, field);
    field("triggerDate", self.triggerDate);
    field("triggerChance", self.triggerChance);
    field("affectedRegion", self.affectedRegion);
  }

  bool IsDated() const override { return true; }
};

}  // namespace game
