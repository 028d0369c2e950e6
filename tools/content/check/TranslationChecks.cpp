/*
 * Compares the dictionaries of all languages with the keys in use and with one another, and logs
 * each difference. The first language serves as the English model and is held against the records'
 * own text. Every further language is loaded in turn and compared with that model for keys and
 * placeholders.
 */
#include "content/check/TranslationChecks.hpp"

#include <span>

#include "core/Json.hpp"
#include "core/Log.hpp"
#include "game/state/Languages.hpp"

namespace tools {
namespace {

// A language may be spread over several files, so each text keeps the one it came from for the
// messages.
struct Term {
  std::string text;
  std::string file;
};

// One language's terms, each knowing its file. An empty text counts as missing.
struct Dictionary {
  std::string folder;
  std::map<std::string, Term> terms;
};

Dictionary LoadDictionary(const engine::Resources& resources, const std::string& code) {
  Dictionary dictionary{.folder = "Translations/" + code};
  for (const engine::TextAsset& file : resources.LoadTexts(dictionary.folder)) {
    const auto json = core::JsonValue::Parse(file.text, file.source);
    for (const std::string& key : json.Keys()) {
      if (const std::string text = json[key].AsString(); !text.empty()) {
        // When two files of a language define the same key, the one loaded later replaces the
        // earlier.
        dictionary.terms[key] = {text, file.source};
      }
    }
  }
  return dictionary;
}

// Gives views into `text`, which must outlive the set. As a set it ignores order and repeats, so a
// translation may rearrange its placeholders.
std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // The closing brace is left off: "{0} of {1}" gives "{0" and "{1". Without a closing brace the
    // rest of the text is taken.
    found.insert(text.substr(open, close == std::string_view::npos ? close : close - open));
  }
  return found;
}

void CheckEnglish(const Dictionary& english, const KeyUses& uses) {
  // A key appears once for each need, so when two records share a key, both are compared with its
  // one English text. Needs without English only require that the key exists.
  for (const auto& [key, need] : uses.needed) {
    const auto term = english.terms.find(key);
    if (term == english.terms.end()) {
      core::LogError("{}: {} is missing from {}", need.file, key, english.folder);
    } else if (need.english && *need.english != term->second.text) {
      core::LogError(R"({}: {} reads "{}", but {} says "{}")", term->second.file, key, term->second.text,
                     need.file, *need.english);
    }
  }
}

void CheckAllAreUsed(const Dictionary& dictionary, const KeyUses& uses) {
  for (const auto& [key, term] : dictionary.terms) {
    if (!uses.Includes(key)) {
      core::LogError("{}: {} is unused: no record, code or composedKeys pattern names it", term.file, key);
    }
  }
}

void CheckNoneIsMissing(const Dictionary& dictionary, const Dictionary& model) {
  for (const auto& [key, term] : model.terms) {
    if (!dictionary.terms.contains(key)) {
      // Names the model's file, where the key does stand, and the folder that lacks it.
      core::LogError("{}: {} is missing from {}", term.file, key, dictionary.folder);
    }
  }
}

void CheckPlaceholders(const Dictionary& dictionary, const Dictionary& english) {
  for (const auto& [key, term] : dictionary.terms) {
    const auto original = english.terms.find(key);
    // Keys that English lacks are skipped here, since the second CheckNoneIsMissing call reports
    // them.
    if (original != english.terms.end() && Placeholders(term.text) != Placeholders(original->second.text)) {
      core::LogError(R"({}: {} has other placeholders than "{}")", term.file, key, original->second.text);
    }
  }
}

}  // namespace

void CheckTranslations(const engine::Resources& resources, const KeyUses& uses) {
  const std::vector<engine::Terms::Language> languages = game::Languages();
  const Dictionary english = LoadDictionary(resources, languages.front().code);
  CheckEnglish(english, uses);
  CheckAllAreUsed(english, uses);
  for (const engine::Terms::Language& language : std::span(languages).subspan(1)) {
    const Dictionary translated = LoadDictionary(resources, language.code);
    CheckAllAreUsed(translated, uses);
    // Both directions are needed: the first finds keys left untranslated, the second finds keys
    // that English does not have.
    CheckNoneIsMissing(translated, english);
    CheckNoneIsMissing(english, translated);
    CheckPlaceholders(translated, english);
  }
}

}  // namespace tools
