#pragma once

#include "game/content/ChairmanChainEvent.hpp"
#include "game/content/tables/CsvReader.hpp"
#include "game/content/tables/CsvWriter.hpp"

// The runs of columns that the event tables share. Each is read from, or written at, the row's next column.

namespace game {

// Title, description and picture. A description's commas are written as "}".
void ReadStory(CsvRow& row, ChairmanEvent& event);
void WriteStory(CsvWriter& table, const ChairmanEvent& event);

// Nature and personality.
void ReadAudience(CsvRow& row, ChairmanEvent& event);

// The story, the audience, the minimum severity and whether the event starts a chain.
void ReadChainHead(CsvRow& row, ChairmanChainEvent& event);
void WriteChainHeadHeaders(CsvWriter& table);
void WriteChainHead(CsvWriter& table, const ChairmanChainEvent& event);

void ReadResponses(CsvRow& row, ChairmanEvent& event);
void WriteResponseHeaders(CsvWriter& table);
void WriteResponses(CsvWriter& table, const ChairmanEvent& event);

void ReadLinks(CsvRow& row, ChairmanChainEvent& event);
void WriteLinkHeaders(CsvWriter& table);
void WriteLinks(CsvWriter& table, const ChairmanChainEvent& event);

}  // namespace game
