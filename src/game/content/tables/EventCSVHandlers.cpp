/*
 * Reads and writes the three event tables by stringing together the shared runs of columns from
 * EventColumns. Columns go by position: a row reader moves a cursor along the row, so the order of
 * its calls must be the order in which the matching writer adds headers and cells. ReadRecordRows
 * passes over the header and blank rows and hands the others to the row reader. The tables are
 * written with different separators, but reading takes the separator from the header line.
 */
#include "game/content/tables/EventCSVHandlers.hpp"

#include <fmt/core.h>

#include "game/content/tables/CellValues.hpp"
#include "game/content/tables/EventColumns.hpp"

namespace game {
namespace {

// Seven head columns, three responses of a description and five pairs (3 * 11 = 33) and nine links
// of four cells (36) make 76. A change to one of those counts must be made here too.
constexpr std::size_t chainRowColumns = 76;
constexpr std::size_t datedRowColumns = 78;

// A day that no game reaches.
constexpr core::Date earliestDate = std::chrono::year(1) / 1 / 1;

ChairmanEvent ReadPlainRow(CsvRow& row) {
  ChairmanEvent event;
  ReadStory(row, event);
  event.background_path = row.Next().text;
  ReadAudience(row, event);
  event.minSeverity = AsFloat(row.Next()).Or(0);
  ReadResponses(row, event);
  return event;
}

ChairmanChainEvent ReadChainRow(CsvRow& row) {
  // Checked first, because a cell past the end reads as empty, and a short row would otherwise
  // lose its last links unnoticed.
  row.RequireColumns(chainRowColumns);
  ChairmanChainEvent event;
  ReadChainHead(row, event);
  ReadResponses(row, event);
  ReadLinks(row, event);
  return event;
}

DatedChairmanEvent ReadDatedRow(CsvRow& row) {
  row.RequireColumns(datedRowColumns);
  DatedChairmanEvent event;
  ReadChainHead(row, event);
  // An unreadable date becomes 1 January of year 1 and does not reject the row.
  event.triggerDate.SetValue(AsDate(row.Next()).Or(earliestDate));
  event.triggerChance = AsFloat(row.Next()).Or(0);
  ReadResponses(row, event);
  ReadLinks(row, event);
  return event;
}

}  // namespace

std::vector<ChairmanEvent> ChairmanEventCSVHandler::ReadEventsFromCSV(const core::Path& path) {
  return ReadRecordRows(path, ReadPlainRow);
}

void ChairmanEventCSVHandler::WriteEventsToCSV(const std::vector<ChairmanEvent>& events,
                                               const core::Path& path) {
  CsvWriter table(',');
  table.Add("Title", "Description", "ImagePath", "BackgroundPath", "Nature", "Personality", "MinSeverity");
  WriteResponseHeaders(table);
  table.EndRow();
  for (const ChairmanEvent& event : events) {
    WriteStory(table, event);
    table.Add(event.background_path, event.nature, event.personality, event.minSeverity);
    WriteResponses(table, event);
    table.EndRow();
  }
  table.Save(path);
}

std::vector<ChairmanChainEvent> ChairmanChainEventCSVHandler::ReadEventsFromCSV(const core::Path& path) {
  return ReadRecordRows(path, ReadChainRow);
}

void ChairmanChainEventCSVHandler::WriteEventsToCSV(const std::vector<ChairmanChainEvent>& events,
                                                    const core::Path& path) {
  CsvWriter table(',');
  WriteChainHeadHeaders(table);
  WriteResponseHeaders(table);
  WriteLinkHeaders(table);
  table.EndRow();
  for (const ChairmanChainEvent& event : events) {
    WriteChainHead(table, event);
    WriteResponses(table, event);
    WriteLinks(table, event);
    table.EndRow();
  }
  table.Save(path);
}

std::vector<DatedChairmanEvent> DatedChairmanEventCSVHandler::ReadEventsFromCSV(const core::Path& path) {
  return ReadRecordRows(path, ReadDatedRow);
}

void DatedChairmanEventCSVHandler::WriteEventsToCSV(const std::vector<DatedChairmanEvent>& events,
                                                    const core::Path& path) {
  CsvWriter table(';');
  WriteChainHeadHeaders(table);
  table.Add("TriggerDate", "TriggerChance");
  WriteResponseHeaders(table);
  WriteLinkHeaders(table);
  table.EndRow();
  for (const DatedChairmanEvent& event : events) {
    const InspectorDateTime& date = event.triggerDate;
    WriteChainHead(table, event);
    // Month and day are padded to two digits, so 7 March 1999 is written 1999-03-07.
    table.Add(fmt::format("{}-{:02}-{:02}", date.Year, date.Month, date.Day), event.triggerChance);
    WriteResponses(table, event);
    WriteLinks(table, event);
    table.EndRow();
  }
  table.Save(path);
}

}  // namespace game
