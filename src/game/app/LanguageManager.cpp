#include "game/app/LanguageManager.hpp"

#include "core/Log.hpp"
#include "game/state/Languages.hpp"

namespace game {
namespace {

int LastLanguage() {
  return static_cast<int>(Languages().size()) - 1;
}

}  // namespace

void LanguageManager::SetNextLanguage() {
  const int current = static_cast<int>(currentLanguage);
  SetLanguage(current < LastLanguage() ? current + 1 : 0);
}

void LanguageManager::SetPrevLanguage() {
  const int current = static_cast<int>(currentLanguage);
  SetLanguage(current > 0 ? current - 1 : LastLanguage());
}

void LanguageManager::OnStart() {
  SetLanguage(settings.GetInt(languageSetting));
}

// The terms are ready before any scene and hold a language's name and locale as one, so this never waits.
Routine LanguageManager::SetLanguageRoutine(int lang) {
  currentLanguage = static_cast<Language>(lang);
  settings.SetInt(languageSetting, lang);
  const bool known = lang >= 0 && lang <= LastLanguage();
  if (!known) {
    core::LogError("Unnvalid language set, defaulting to English");
  }
  terms.SetLanguage(Languages()[known ? static_cast<std::size_t>(lang) : 0].name);
  co_return;
}

}  // namespace game
