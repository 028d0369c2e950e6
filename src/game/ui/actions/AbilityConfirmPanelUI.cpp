/*
 * Keeps the tapped ability before testing it, so even a tap on one that is not ready replaces the
 * last choice. Showing the dialog makes it call Describe, which reads that choice, and Confirm
 * uses it.
 */
#include "game/ui/actions/AbilityConfirmPanelUI.hpp"

#include <string>

#include "core/Strings.hpp"

namespace game {

void AbilityConfirmPanelUI::OnAbilitySelected(Object& abilityObj) {
  selectedAbility = abilityObj.Get<ChairmanAbility>();
  if (selectedAbility->IsReady()) {
    Show();
  }
}

void AbilityConfirmPanelUI::Describe() {
  view.abilityTitle.Set(selectedAbility->AbilityTitle());
  view.descText.Set(selectedAbility->AbilityDescription());
  view.cooldownText.Set(core::ReplaceAll(terms.Translate("ABILITY_COOLDOWN"), "{days}",
                                         std::to_string(selectedAbility->AbilityCooldown())));
}

void AbilityConfirmPanelUI::Confirm() {
  selectedAbility->Use();
}

}  // namespace game
