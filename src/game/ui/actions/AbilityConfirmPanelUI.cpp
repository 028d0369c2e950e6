#include "game/ui/actions/AbilityConfirmPanelUI.hpp"

#include "core/Culture.hpp"
#include "core/Strings.hpp"

namespace game {
namespace {

constexpr float secondsPerTickAtNormalSpeed = 0.4F;

}  // namespace

void AbilityConfirmPanelUI::OnAbilitySelected(Object& abilityObj) {
  selectedAbility = abilityObj.Get<ChairmanAbility>();
  if (sharedAbilityCooldown.Value() <= 0 && selectedAbility->IsValid()) {
    Show();
  }
}

void AbilityConfirmPanelUI::Describe() {
  const float seconds = static_cast<float>(selectedAbility->AbilityCooldown()) * secondsPerTickAtNormalSpeed;
  view.abilityTitle.Set(selectedAbility->AbilityTitle());
  view.descText.Set(selectedAbility->AbilityDescription());
  view.cooldownText.Set(
      core::ReplaceAll(terms.Translate("ABILITY_COOLDOWN"), "{time}", core::FloatText(seconds)));
}

void AbilityConfirmPanelUI::Confirm() {
  lastAbilityCooldown.Set(selectedAbility->AbilityCooldown());
  sharedAbilityCooldown.Set(selectedAbility->AbilityCooldown());
  selectedAbility->ApplyEffect();
  selectedAbility->UpdateUI();
}

}  // namespace game
