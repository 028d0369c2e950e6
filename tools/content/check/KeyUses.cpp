/*
 * Works out which translation keys are needed and which are at least mentioned. FindKeyUses takes
 * keys with their English from the loaded events, traits and upgrades and from the news file, then
 * scans the text of the assets and sources for quoted strings written like keys. The libraries
 * must be filled first, or their keys go unnoticed. KeyUses::Includes later answers from both sets
 * and from the composed patterns.
 */
#include "content/check/KeyUses.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <array>

#include "content/check/EventChecks.hpp"
#include "game/content/NewsData.hpp"
#include "game/content/TraitLibrary.hpp"
#include "game/content/UpgradeLibrary.hpp"

namespace tools {
namespace {

// The keys that code puts together from pieces, so that they stand whole nowhere.
constexpr std::array composedKeys{
    "REGION_*",
};

void NeedEventKeys(KeyUses& uses, const game::ChairmanEvent& event) {
  uses.needed.insert({event.TitleKey(), {event.textAssetPath, event.event_title}});
  uses.needed.insert({event.DescKey(), {event.textAssetPath, event.event_desc}});
  // Response keys count from 1, so the first response asks for ResponseKey(1). Headlines below
  // count from 0.
  for (int option = 1; const game::EventResponse& response : event.responses) {
    uses.needed.insert({event.ResponseKey(option++), {event.textAssetPath, response.response_desc}});
  }
}

void NeedTitlesAndDescriptions(KeyUses& uses, const auto& records) {
  for (const auto& record : records) {
    uses.needed.insert({record.TitleKey(), {record.textAssetPath, record.title}});
    uses.needed.insert({record.DescKey(), {record.textAssetPath, record.desc}});
  }
}

void NeedHeadlines(KeyUses& uses, const game::NewsData& news) {
  const std::string file = std::string(game::NewsData::newsDataPath) + ".json";
  for (int index = 0; const std::string& headline : news.items) {
    uses.needed.insert({game::NewsData::HeadlineKey(index++), {file, headline}});
  }
}

void NoteQuotedKeys(KeyUses& uses, const core::Path& file) {
  constexpr std::string_view keyCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  const std::string contents = core::ReadTextFile(file);
  const std::string_view text = contents;
  // The search resumes at the very next quote, so a closing quote is also tried as an opening one.
  // In "A", "B" the stretch between the two strings fails at once, since a comma is no key
  // character.
  for (std::size_t quote = text.find('"'); quote != std::string_view::npos;
       quote = text.find('"', quote + 1)) {
    const std::size_t end = text.find_first_not_of(keyCharacters, quote + 1);
    if (end == std::string_view::npos || text[end] != '"') {
      continue;
    }
    const std::string key(text.substr(quote + 1, end - quote - 1));
    uses.quoted.insert(key);
    // Only a call with the key as its sole argument makes it needed: Translate("OK") does, while
    // "OK" followed by a comma is merely quoted. Code does not state the English, hence nullopt.
    if (text.substr(0, quote).ends_with("Translate(") && text.substr(end + 1).starts_with(')')) {
      uses.needed.insert({key, {file.string(), std::nullopt}});
    }
  }
}

void NoteQuotedKeysBelow(KeyUses& uses, const core::Path& folder) {
  const std::set<core::Path> endings{".cpp", ".hpp", ".json"};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The dictionaries quote every key they define, so reading them would make each key look used.
    // A Translations folder drops to the extension test and is passed over there.
    if (entry.is_directory() && entry.path().filename() != "Translations") {
      NoteQuotedKeysBelow(uses, entry.path());
    } else if (endings.contains(entry.path().extension())) {
      NoteQuotedKeys(uses, entry.path());
    }
  }
}

}  // namespace

bool KeyUses::Includes(const std::string& key) const {
  // fnmatch returns 0 for a match, so REGION_NORTH fits REGION_*.
  const auto composes = [&](const char* pattern) { return fnmatch(pattern, key.c_str(), 0) == 0; };
  return needed.contains(key) || quoted.contains(key) || std::ranges::any_of(composedKeys, composes);
}

KeyUses FindKeyUses(const core::Path& assets, const core::Path& sources) {
  KeyUses uses;
  for (const game::ChairmanEvent* event : AllEvents()) {
    NeedEventKeys(uses, *event);
  }
  for (const game::Upgrade::CostType affinity : game::TraitLibrary::affinities) {
    NeedTitlesAndDescriptions(uses, game::TraitLibrary::Track(affinity));
  }
  NeedTitlesAndDescriptions(uses, game::UpgradeLibrary::Upgrades());
  NeedHeadlines(uses, game::NewsData::Load(engine::Resources(assets)));
  NoteQuotedKeysBelow(uses, assets);
  NoteQuotedKeysBelow(uses, sources);
  return uses;
}

}  // namespace tools
