#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Resources.hpp"
#include "engine/shared/Event.hpp"

namespace engine {

// Translates keys into the current language. A language is every file in "Translations/" and its code.
class Terms {
 public:
  struct Language {
    std::string name;
    std::string code;
  };

  // The first language is the one to start in, and stands in for whatever the others lack.
  Terms(const Resources& resources, std::vector<Language> languages);

  VoidEvent languageChanged;

  const Language& CurrentLanguage() const { return languages[current]; }
  void SetLanguage(std::string_view name);

  // A missing term logs one warning and gives the first language's text, or failing that the key.
  std::string Translate(std::string_view key) const;
  bool Has(std::string_view key) const { return table.contains(key) || fallback.contains(key); }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  Table Load(const Language& language) const;

  const Resources& resources;
  std::vector<Language> languages;
  std::size_t current = 0;
  Table fallback;
  Table table;
  mutable std::set<std::string> reportedMissing;
};

}  // namespace engine
