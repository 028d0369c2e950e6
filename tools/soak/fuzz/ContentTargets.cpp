/*
 * Two fuzz targets for the content formats: one reads the input as JSON records, the other imports
 * it as tables and exports the result. Both take a core::Error from the first reading as a refusal
 * and go on to the next kind, and let later errors escape. Their samples come from the same list
 * of content folders.
 */
#include <algorithm>
#include <stdexcept>

#include "content/transfer/TableKind.hpp"
#include "core/Error.hpp"
#include "core/Record.hpp"
#include "engine/services/Resources.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/content/NewsData.hpp"
#include "game/content/TraitLibrary.hpp"
#include "game/content/UpgradeLibrary.hpp"
#include "platform/System.hpp"
#include "soak/fuzz/Target.hpp"

namespace soak {
namespace {

// By the name of their kind of table.
constexpr std::pair<const char*, std::string_view> contentFolders[] = {
    {"events", game::EventLibrary::eventDataPath},       {"chained", game::EventLibrary::chainEventDataPath},
    {"dated", game::EventLibrary::datedEventDataPath},   {"traits", game::TraitLibrary::traitDataPath},
    {"upgrades", game::UpgradeLibrary::upgradeDataPath}, {"news", "News"}};

// A record that is accepted must come back the same from its own text.
template <class Record>
void ReadAs(std::string_view text) {
  Record record;
  try {
    record = core::FromJson<Record>(text, "input");
  } catch (const core::Error&) {
    return;
  }
  // This stands outside the try, so an error on reading back the record's own text is not taken
  // for a refusal. Two written texts are compared, since the input itself may differ in spacing or
  // in the order of members.
  const std::string written = core::ToJson(record);
  if (core::ToJson(core::FromJson<Record>(written, "written")) != written) {
    throw std::logic_error("a record changed on being written and read");
  }
}

class Records final : public Target {
 public:
  std::vector<std::string> Samples() override {
    const engine::Resources resources(platform::AssetFolder());
    std::vector<std::string> samples;
    // Takes the first text of each folder, so none of the folders may be empty.
    for (const auto& [kind, folder] : contentFolders) {
      samples.push_back(resources.LoadTexts(folder).front().text);
    }
    return samples;
  }

  void Read(std::string_view input) override {
    // A refusal by one type returns from ReadAs alone, and the next type still gets the same
    // input.
    ReadAs<game::ChairmanEvent>(input);
    ReadAs<game::ChairmanChainEvent>(input);
    ReadAs<game::DatedChairmanEvent>(input);
    ReadAs<game::ChairmanTrait>(input);
    ReadAs<game::Upgrade>(input);
    ReadAs<game::NewsData>(input);
  }
};

class Tables final : public Target {
 public:
  // The header and the first two rows of each shipped table.
  std::vector<std::string> Samples() override {
    constexpr int lines = 3;
    std::vector<std::string> samples;
    for (const auto& [kind, folder] : contentFolders) {
      // The names in contentFolders must be keys of TableKinds, or at() throws.
      tools::TableKinds().at(kind).exportTable(platform::AssetFolder() / folder, table);
      std::string text = core::ReadTextFile(table);
      // Cuts from the third line break on, without keeping it. A shorter table has no third break
      // and stays whole.
      text.erase(std::ranges::find_if(
                     text, [seen = 0](char each) mutable { return each == '\n' && ++seen == lines; }),
                 text.end());
      samples.push_back(text);
    }
    return samples;
  }

  void Read(std::string_view input) override {
    for (const auto& [name, kind] : tools::TableKinds()) {
      // Emptied for each kind, so that records of the one before do not end up in this export.
      std::filesystem::remove_all(records);
      // Written anew for each kind, because the export below overwrites the same file.
      core::WriteFile(table, input);
      try {
        kind.importTable(table, records);
      } catch (const core::Error&) {
        continue;
      }
      kind.exportTable(records, table);
    }
  }

 private:
  // Must stay ahead of the two paths, whose initializers ask it for its location.
  core::TemporaryFolder scratch;
  core::Path table = scratch.Location() / "table.csv";
  core::Path records = scratch.Location() / "records";
};

}  // namespace

std::unique_ptr<Target> RecordTarget() {
  return std::make_unique<Records>();
}

std::unique_ptr<Target> TableTarget() {
  return std::make_unique<Tables>();
}

}  // namespace soak
