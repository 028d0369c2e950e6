/*
 * Keeps the stored language's label in the centre of the carousel, at the start and after each
 * change of language.
 */
#include "game/ui/settings/LanguageSelectorUI.hpp"

#include "engine/services/Settings.hpp"
#include "game/state/Languages.hpp"

namespace game {

LanguageSelectorUI::LanguageSelectorUI(Object& owner, Object& catalan, Object& english, Object& spanish)
    : GameComponent(owner),
      labels{&english, &spanish, &catalan},
      carousel(catalan, english, spanish, slotDistance) {}

void LanguageSelectorUI::OnStart() {
  TurnToStoredLanguage();
  // A scene may hold a second selector, whose turns this one must follow.
  Listen(terms.languageChanged, &LanguageSelectorUI::TurnToStoredLanguage);
}

// Of three labels, the wanted one is central or one turn away: at the start a stored 2 is Catalan,
// on the left.
void LanguageSelectorUI::TurnToStoredLanguage() {
  const auto stored = static_cast<std::size_t>(Service<engine::Settings>().GetInt(languageSetting));
  // A negative setting wraps to a huge index, so it falls back to English too.
  const Object* wanted = stored < labels.size() ? labels[stored] : labels.front();
  if (wanted == &carousel.At(Carousel::Side::Left)) {
    MoveTextLeftInstant();
  } else if (wanted == &carousel.At(Carousel::Side::Right)) {
    MoveTextRightInstant();
  }
}

}  // namespace game
