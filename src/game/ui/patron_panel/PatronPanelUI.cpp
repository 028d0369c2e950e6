/*
 * One tween folds the panel when run forward and opens it when run backward, and a flag keeps the
 * side it is on for the button to reverse. The end of an event opens the panel even if it was
 * folded by hand before.
 */
#include "game/ui/patron_panel/PatronPanelUI.hpp"

#include <algorithm>

#include "game/ui/creation/Portraits.hpp"

namespace game {

void PatronPanelUI::OnHidePanel() {
  view.hidePanelTween.PlayForwardById(hideTweenId);
  panelHidden = true;
}

void PatronPanelUI::OnOpenPanel() {
  view.hidePanelTween.PlayBackwardsById(hideTweenId);
  panelHidden = false;
}

void PatronPanelUI::OnPersonalityChanged(int personality) {
  // Anything below the first playable value counts as MOBSTER, so the index stays in range from
  // below and one rack is still shown.
  const Personality shown = std::max(static_cast<Personality>(personality), Personality::MOBSTER);
  for (const Personality owner : allPersonalities) {
    view.abilityRacks.at(static_cast<std::size_t>(owner))->SetActive(owner == shown);
  }
  view.rerollButton.SetActive(shown == Personality::MOBSTER);
  ShowPortrait();
}

void PatronPanelUI::OnStart() {
  Watch(selectedPersonality, &PatronPanelUI::OnPersonalityChanged);
  Listen(selectedPatron.changed, &PatronPanelUI::ShowPortrait);
  Listen(eventOpen.changed, &PatronPanelUI::OnEventOpenChanged);
}

// Read afresh, since an event that was waiting may have opened on hearing that the last one closed.
void PatronPanelUI::OnEventOpenChanged() {
  eventOpen.Value() ? OnHidePanel() : OnOpenPanel();
}

void PatronPanelUI::ShowPortrait() {
  view.portrait.picture = ChairmanPortrait(Service<engine::Resources>(), shared);
}

}  // namespace game
