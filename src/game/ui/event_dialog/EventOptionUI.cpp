/*
 * Draws one response as a button with a style, effect icons and one of three faces. `UpdateUI`
 * sets it up for a response and leaves it unselected, `Localize` rewrites its text, and both end
 * in `ShowState`.
 */
#include "game/ui/event_dialog/EventOptionUI.hpp"

#include <algorithm>

#include "game/events/ResponseRules.hpp"

namespace game {
namespace {

// A response ends with the tokens that it earns or costs, and takes their colour.
ButtonStyle StyleOfResponse(const EventResponse& response) {
  constexpr float restingTint = 0.3F;
  const Personality tokens =
      response.effects.empty() ? Personality::NONE : TokenPersonality(response.effects.back().parameter);
  // Without tokens in the last effect, the schemeless case borrows the subterfuge colour.
  const Color color = LookOf(tokens != Personality::NONE ? tokens : Personality::SUBTERFUGE).color;
  return {.face = core::Lerp(palette::panel, color, restingTint),
          .content = palette::cream,
          .selectedFace = color,
          .disabledAlpha = 0.5F};
}

}  // namespace

void EventOptionUI::UpdateUI(const EventResponse& response, bool valid,
                             const PassiveEffectLibrary& effectLibrary) {
  // This comes first, because `ShowState` reads it back to choose between text and refusal.
  view.button.SetInteractable(valid);
  view.background.SetStyle(StyleOfResponse(response));
  ShowEffects(response, effectLibrary);
  OnUnselected();
}

void EventOptionUI::Localize(std::string_view localizedDesc, bool selected) {
  view.optionDesc.Set(localizedDesc);
  ShowState(selected);
}

void EventOptionUI::ShowEffects(const EventResponse& response, const PassiveEffectLibrary& effectLibrary) {
  const std::size_t shown = std::min(response.effects.size(), view.effectIcons.size());
  for (std::size_t place = 0; place < view.effectIcons.size(); ++place) {
    const EffectIcon& icon = view.effectIcons[place];
    icon.tile->SetActive(place < shown);
    if (place < shown) {
      // Icons run from the right edge inwards, so the order is reversed: with two effects, place 0
      // shows effect 1 and place 1 shows effect 0.
      icon.Show(response.effects[shown - 1 - place], effectLibrary);
    }
  }
}

void EventOptionUI::ShowState(bool selected) {
  const bool isValid = view.button.IsInteractable();
  view.button.SetSelected(selected);
  // Exactly one of these three is active: the selection, else the refusal or the text, by
  // validity.
  view.selection->SetActive(selected);
  view.refusal->SetActive(!selected && !isValid);
  view.optionDesc.Owner().SetActive(!selected && isValid);
}

}  // namespace game
