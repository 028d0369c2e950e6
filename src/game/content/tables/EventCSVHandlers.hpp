#pragma once

#include <vector>

#include "core/Files.hpp"
#include "game/content/DatedChairmanEvent.hpp"

// The three event tables: a head, three response blocks and, but for plain events, nine follow-up links.
// Every event read has three responses, empty ones included. Failures throw an Error that names the place.

namespace game {

// Plain events. Any cell may be missing or unreadable.
struct ChairmanEventCSVHandler {
  static std::vector<ChairmanEvent> ReadEventsFromCSV(const core::Path& path);
  static void WriteEventsToCSV(const std::vector<ChairmanEvent>& events, const core::Path& path);
};

// Chain events, without their backgrounds. A row needs all its columns and a minimum severity.
struct ChairmanChainEventCSVHandler {
  static std::vector<ChairmanChainEvent> ReadEventsFromCSV(const core::Path& path);
  static void WriteEventsToCSV(const std::vector<ChairmanChainEvent>& events, const core::Path& path);
};

// As chain events, with a date and a chance but without their regions.
struct DatedChairmanEventCSVHandler {
  static std::vector<DatedChairmanEvent> ReadEventsFromCSV(const core::Path& path);
  static void WriteEventsToCSV(const std::vector<DatedChairmanEvent>& events, const core::Path& path);
};

}  // namespace game
