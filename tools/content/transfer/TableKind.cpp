/*
 * Ties each kind of content to a pair of functions that import and export it. Most kinds share
 * templates that differ only in the handler functions passed in: import turns table rows into
 * files, and export writes the table, then reads it back to see what was lost. News is a single
 * file and has its own pair.
 */
#include "content/transfer/TableKind.hpp"

#include <concepts>

#include "content/ErrorWatch.hpp"
#include "content/transfer/RecordFiles.hpp"
#include "game/content/LoadRecords.hpp"
#include "game/content/UnnamedValues.hpp"
#include "game/content/tables/ChairmanTraitCSVHandler.hpp"
#include "game/content/tables/EventCSVHandlers.hpp"
#include "game/content/tables/NewsCSVHandler.hpp"
#include "game/content/tables/UpgradeCSVHandler.hpp"

namespace tools {
namespace {

using game::ChairmanEvent, game::NewsCSVHandler, game::NewsData;

// A plain function pointer lets RecordTable deduce Record from the handler function it is given.
template <class Record>
using TableReader = std::vector<Record> (*)(const core::Path&);

template <class Record>
using TableWriter = void (*)(const std::vector<Record>&, const core::Path&);

// The dialog would offer an unused response block as a blank option that costs nothing.
void DropUnusedResponses(ChairmanEvent& event) {
  auto& responses = event.responses;
  // Only blocks at the end are dropped. A blank one between filled ones stays, so the later
  // responses keep the positions that boundResponse refers to.
  while (!responses.empty() && responses.back().response_desc.empty() && responses.back().effects.empty()) {
    responses.pop_back();
  }
}

template <class Record>
std::vector<RecordFile> ReadAsFiles(TableReader<Record> read, const core::Path& table) {
  std::vector<RecordFile> files;
  for (Record& record : read(table)) {
    // Covers chained and dated events too, which name their title event_title.
    if constexpr (std::derived_from<Record, ChairmanEvent>) {
      DropUnusedResponses(record);
      files.push_back({record.event_title, core::ToJson(record)});
    } else {
      files.push_back({record.title, core::ToJson(record)});
    }
  }
  return files;
}

template <class Record>
void ImportRecords(TableReader<Record> read, const core::Path& table, const core::Path& folder) {
  const std::vector<RecordFile> files = ReadAsFiles(read, table);
  // Stops a table with only a header here, because WriteInLoadOrder needs at least one file.
  if (files.empty()) {
    throw core::Error("{}: holds no rows below its header", table.string());
  }
  WriteInLoadOrder(files, folder);
}

template <class Record>
void ExportRecords(TableReader<Record> read, TableWriter<Record> write, const core::Path& folder,
                   const core::Path& table) {
  // Created before the records are loaded, so that errors logged during loading also prevent the
  // table from being written.
  ErrorWatch errors;
  const auto records = game::LoadRecords<Record>(engine::Resources(folder), "");
  // Goes through all the records before giving up, so one run lists every unnamed value.
  for (const Record& record : records) {
    for (const std::string& fault : game::UnnamedValues(record)) {
      core::LogError("{}: {}", (folder / record.textAssetPath).string(), fault);
    }
  }
  if (errors.failed) {
    return;
  }
  if (records.empty()) {
    throw core::Error("{}: holds no records", folder.string());
  }
  write(records, table);

  // Reads the table just as an import would, so the comparison shows what a round trip keeps. Rows
  // and records are paired by position, and at() throws if fewer rows come back.
  const std::vector<RecordFile> readBack = ReadAsFiles(read, table);
  for (std::size_t index = 0; index < records.size(); ++index) {
    WarnOfLostFields(folder / records[index].textAssetPath, core::ToJson(records[index]),
                     readBack.at(index).json);
  }
}

template <class Record>
TableKind RecordTable(TableReader<Record> read, TableWriter<Record> write) {
  // Binding the handlers leaves the two paths as parameters: table then folder for import, folder
  // then table for export.
  return {std::bind_front(ImportRecords<Record>, read), std::bind_front(ExportRecords<Record>, read, write)};
}

template <class Handler>
TableKind EventTable() {
  return RecordTable(Handler::ReadEventsFromCSV, Handler::WriteEventsToCSV);
}

core::Path NewsFile(const core::Path& folder) {
  return folder / "News.json";
}

void ImportNews(const core::Path& table, const core::Path& folder) {
  const NewsData news = NewsCSVHandler::ReadNewsFromCSV(table);
  if (news.items.empty()) {
    throw core::Error("{}: no headlines were read", table.string());
  }
  // Unlike WriteInLoadOrder, this does not look for records already in the folder.
  WriteRecordFile(NewsFile(folder), core::ToJson(news));
}

void ExportNews(const core::Path& folder, const core::Path& table) {
  const core::Path file = NewsFile(folder);
  const auto news = core::FromJson<NewsData>(core::ReadTextFile(file), file.string());
  ErrorWatch errors;
  NewsCSVHandler::WriteNewsToCSV(&news, table, true);
  // After a logged error the table may be missing or incomplete, so it is not read back.
  if (!errors.failed) {
    WarnOfLostFields(file, core::ToJson(news), core::ToJson(NewsCSVHandler::ReadNewsFromCSV(table)));
  }
}

}  // namespace

const std::map<std::string, TableKind>& TableKinds() {
  using Traits = game::ChairmanTraitCSVHandler;
  using Upgrades = game::UpgradeCSVHandler;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The command line takes its permitted KIND values from these names, so a new entry is
  // accepted there without further changes.
  static const std::map<std::string, TableKind> kinds{
      {"events", EventTable<game::ChairmanEventCSVHandler>()},
      {"chained", EventTable<game::ChairmanChainEventCSVHandler>()},
      {"dated", EventTable<game::DatedChairmanEventCSVHandler>()},
      {"traits", RecordTable(Traits::ReadTraitsFromCSV, Traits::WriteTraitsToCSV)},
      {"upgrades", RecordTable(Upgrades::ReadUpgradesFromCSV, Upgrades::WriteUpgradesToCSV)},
      {"news", {ImportNews, ExportNews}},
  };
  return kinds;
}

}  // namespace tools
