/*
 * Moves the shared parts of an event between its fields and a row's cells. The readers take cells
 * with row.Next() and use up a fixed number of them, blank or not, so the cursor is left at the
 * start of the next run. The writers fill up missing responses, effects and links with blank cells
 * to keep those numbers the same.
 */
#include "game/content/tables/EventColumns.hpp"

#include <fmt/core.h>

#include "core/Strings.hpp"
#include "game/content/tables/CellValues.hpp"
#include "game/content/tables/EffectColumns.hpp"

namespace game {
namespace {

constexpr std::size_t RESPONSES = 3;
// WriteEffects always writes MAX_EFFECTS pairs, so reading must count the same number or the later
// columns shift.
constexpr std::size_t MAX_EFFECTS_PER_RESPONSE = MAX_EFFECTS;
constexpr std::size_t MAX_CHAINED_EVENTS = 9;
constexpr std::string_view commaStandIn = "}";

}  // namespace

void ReadStory(CsvRow& row, ChairmanEvent& event) {
  event.event_title = row.Next().text;
  // Any "}" in the cell becomes a comma, whether or not WriteStory put it there.
  event.event_desc = core::ReplaceAll(row.Next().text, commaStandIn, ",");
  event.img_path = row.Next().text;
}

void WriteStory(CsvWriter& table, const ChairmanEvent& event) {
  table.Add(event.event_title, core::ReplaceAll(event.event_desc, ",", commaStandIn), event.img_path);
}

void ReadAudience(CsvRow& row, ChairmanEvent& event) {
  event.nature = AsEnum<ChairmanEvent::EventNature>(row.Next()).Or(ChairmanEvent::EventNature::GENERAL);
  event.personality =
      AsEnum<ChairmanEvent::EventPersonality>(row.Next()).Or(ChairmanEvent::EventPersonality::ANY);
}

void ReadChainHead(CsvRow& row, ChairmanChainEvent& event) {
  ReadStory(row, event);
  ReadAudience(row, event);
  // The severity is the one cell of the head without a fallback; the others take a default or stay
  // empty.
  event.minSeverity = AsFloat(row.Next()).Required();
  event.chainStart = AsBool(row.Next()).Or(false);
}

void WriteChainHeadHeaders(CsvWriter& table) {
  table.Add("Title", "Description", "ImagePath", "Nature", "Personality", "MinSeverity", "ChainStart");
}

void WriteChainHead(CsvWriter& table, const ChairmanChainEvent& event) {
  WriteStory(table, event);
  table.Add(event.nature, event.personality, event.minSeverity, event.chainStart);
}

void ReadResponses(CsvRow& row, ChairmanEvent& event) {
  event.responses.resize(RESPONSES);
  for (EventResponse& response : event.responses) {
    response.response_desc = row.Next().text;
    response.effects = ReadEffects<ResponseEffect>(row, MAX_EFFECTS_PER_RESPONSE);
  }
}

void WriteResponseHeaders(CsvWriter& table) {
  for (std::size_t number = 1; number <= RESPONSES; ++number) {
    table.Add(fmt::format("Response{}Desc", number));
    WriteEffectHeaders(table, fmt::format("R{}", number));
  }
}

void WriteResponses(CsvWriter& table, const ChairmanEvent& event) {
  // A copy is resized because the event is const. An event with one response gets two empty blocks
  // after it, and a fourth response is not written.
  std::vector<EventResponse> blocks = event.responses;
  blocks.resize(RESPONSES);
  for (const EventResponse& response : blocks) {
    table.Add(response.response_desc);
    WriteEffects(table, response.effects);
  }
}

void ReadLinks(CsvRow& row, ChairmanChainEvent& event) {
  for (std::size_t index = 0; index < MAX_CHAINED_EVENTS; ++index) {
    ChainedEventInfo link;
    link.event_title = row.Next().text;
    link.resolutionChance = AsFloat(row.Next()).Or(0);
    link.poolChance = AsFloat(row.Next()).Or(0);
    link.boundResponse = AsInt(row.Next()).Or(0);
    // The four cells are already taken here, so dropping an untitled link does not shift the next
    // one. Gaps close: titles in slots 1 and 3 become links 0 and 1 of an event that came in
    // without links.
    if (!link.event_title.empty()) {
      event.chainedEvents.push_back(link);
    }
  }
}

void WriteLinkHeaders(CsvWriter& table) {
  for (std::size_t number = 1; number <= MAX_CHAINED_EVENTS; ++number) {
    // The order of these names must match the order of cells in ReadLinks and WriteLinks. The
    // first is ChainedEvent1Title.
    for (const char* field : {"Title", "ResolutionChance", "PoolChance", "BoundResponse"}) {
      table.Add(fmt::format("ChainedEvent{}{}", number, field));
    }
  }
}

void WriteLinks(CsvWriter& table, const ChairmanChainEvent& event) {
  for (std::size_t index = 0; index < MAX_CHAINED_EVENTS; ++index) {
    if (index < event.chainedEvents.size()) {
      const ChainedEventInfo& link = event.chainedEvents[index];
      table.Add(link.event_title, link.resolutionChance, link.poolChance, link.boundResponse);
    } else {
      table.Add("", "", "", "");
    }
  }
}

}  // namespace game
