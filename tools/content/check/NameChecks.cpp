/*
 * Reads the content records from the assets and logs enumeration numbers without a name and
 * numbers out of range. CheckValues takes the folders of events, traits and upgrades through
 * CheckFolder, and parses the passive effects itself because they share one file. Both ways end in
 * LogFaultyValues.
 */
#include "content/check/NameChecks.hpp"

#include "content/check/ValueRanges.hpp"
#include "core/Log.hpp"
#include "game/content/DatedChairmanEvent.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/content/LoadRecords.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/content/TraitLibrary.hpp"
#include "game/content/UnnamedValues.hpp"

namespace tools {
namespace {

void LogFaultyValues(const std::string& file, const auto& record) {
  for (const std::string& fault : game::UnnamedValues(record)) {
    core::LogError("{}: {}", file, fault);
  }
  for (const std::string& fault : ValuesOutOfRange(record)) {
    core::LogError("{}: {}", file, fault);
  }
}

// Record cannot be deduced from the arguments, so each call names it. It decides which fields are
// read and checked.
template <class Record>
void CheckFolder(const engine::Resources& resources, std::string_view folder) {
  for (const Record& record : game::LoadRecords<Record>(resources, folder)) {
    LogFaultyValues(record.textAssetPath, record);
  }
}

}  // namespace

void CheckValues(const engine::Resources& resources) {
  using game::EventLibrary;
  CheckFolder<game::ChairmanEvent>(resources, EventLibrary::eventDataPath);
  CheckFolder<game::ChairmanChainEvent>(resources, EventLibrary::chainEventDataPath);
  CheckFolder<game::DatedChairmanEvent>(resources, EventLibrary::datedEventDataPath);
  CheckFolder<game::ChairmanTrait>(resources, game::TraitLibrary::traitDataPath);
  CheckFolder<game::Upgrade>(resources, "Upgrades");
  // One asset holds all the passive effects, so its source takes the place of a record's
  // textAssetPath in the messages.
  const engine::TextAsset passiveEffects = resources.LoadText(game::PassiveEffectLibrary::dataPath);
  LogFaultyValues(passiveEffects.source,
                  core::FromJson<game::PassiveEffectLibrary>(passiveEffects.text, passiveEffects.source));
}

}  // namespace tools
