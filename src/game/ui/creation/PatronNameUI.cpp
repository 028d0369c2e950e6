/*
 * Filters the characters typed, and carries each change of the input to the shared name, the
 * counter, the prompt and the start button.
 */
#include "game/ui/creation/PatronNameUI.hpp"

#include <fmt/format.h>

#include "core/Strings.hpp"
#include "game/ui/creation/NameFonts.hpp"

namespace game {

PatronNameUI::PatronNameUI(Object& owner, const View& view) : GameComponent(owner), view(view) {
  // The filter outlives this constructor, so it keeps references to the services themselves.
  view.input.accepts = [&resources = Service<engine::Resources>(),
                        &fonts = Service<engine::FontMetrics>()](char32_t character) {
    return TakesInName(character, [&](char32_t drawn) { return EveryFontDraws(resources, fonts, drawn); });
  };
}

void PatronNameUI::OnValueChanged(const std::string& name) {
  view.characterCount.Set(fmt::format("{}/{}", core::CharacterCount(name), characterLimit));
  patronName.Set(name);
  view.prompt.SetActive(name.empty());
  view.startButton.SetInteractable(!name.empty());
  view.typingSFX.Play();
}

void PatronNameUI::OnStart() {
  Listen(view.input.valueChanged, &PatronNameUI::OnValueChanged);
  Listen(view.input.editStarted, &PatronNameUI::OnEditStart);
  Listen(view.input.editEnded, &PatronNameUI::OnEditEnd);
  // Called by hand to bring the counter, prompt and button into line with the text already there.
  // Editing starts after the listeners are in place, so that its start is heard.
  OnValueChanged(view.input.Value());
  view.input.SetEditing(true);
}

}  // namespace game
