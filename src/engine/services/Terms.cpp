/*
 * Looks up text by key in the current language's table, then in the first language's, and finally
 * returns the key itself. Both tables come from Load, and a change of language replaces only the
 * first.
 */
#include "engine/services/Terms.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "core/Json.hpp"
#include "core/Log.hpp"

namespace engine {

// Members are initialised in the order of their declaration, and Load needs `resources`,
// `languages` and `current` before the tables. The list of languages must not be empty.
Terms::Terms(const Resources& resources, std::vector<Language> languages)
    : resources(resources),
      languages(std::move(languages)),
      fallback(Load(CurrentLanguage())),
      table(fallback) {}

void Terms::SetLanguage(std::string_view name) {
  const auto language = std::ranges::find(languages, name, &Language::name);
  if (language == languages.end()) {
    core::LogError("[Terms] There is no language named '{}'", name);
  } else if (name != CurrentLanguage().name) {
    current = static_cast<std::size_t>(language - languages.begin());
    table = Load(*language);
    // Raised last, so that handlers that translate again already get the new table.
    languageChanged.Raise();
  }
}

std::string Terms::Translate(std::string_view key) const {
  if (const auto term = table.find(key); term != table.end()) {
    return term->second;
  }
  const std::string warning = fmt::format("[Terms] {} has no term {}", CurrentLanguage().name, key);
  // The warning names the language, so a key is reported once for each language that lacks it.
  if (reportedMissing.insert(warning).second) {
    core::Log(core::LogLevel::Warning, warning);
  }
  const auto term = fallback.find(key);
  return term != fallback.end() ? term->second : std::string(key);
}

Terms::Table Terms::Load(const Language& language) const {
  Table loaded;
  for (const TextAsset& file : resources.LoadTexts("Translations/" + language.code)) {
    try {
      const auto json = core::JsonValue::Parse(file.text, file.source);
      for (const std::string& key : json.Keys()) {
        // Files come sorted by path, and a later one overrides an earlier one's key.
        loaded[key] = json[key].AsString();
      }
    } catch (const core::Error& failure) {
      core::LogError("[Terms] {}", failure.what());
    }
  }
  return loaded;
}

}  // namespace engine
