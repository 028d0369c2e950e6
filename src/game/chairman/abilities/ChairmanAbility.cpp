/*
 * Starts the shared cooldown on a use and turns the ratio of days left to full length into the
 * height of the button's cover.
 */
#include "game/chairman/abilities/ChairmanAbility.hpp"

#include "core/Math.hpp"
#include "engine/scene/Object.hpp"

namespace game {

void ChairmanAbility::Use() {
  lastAbilityCooldown.Set(abilityCooldown);
  sharedAbilityCooldown.Set(abilityCooldown);
  ApplyEffect();
  UpdateUI();
}

void ChairmanAbility::UpdateUI() {
  const auto remaining = static_cast<float>(sharedAbilityCooldown.Value());
  if (remaining != 0) {
    const auto length = static_cast<float>(lastAbilityCooldown.Value());
    const float share = length != 0 ? core::Clamp01(remaining / length) : 1;
    // With 5 of 20 days left the share is 0.25 and y is -130 * 0.75 = -97.5.
    cooldownGraphic.SetLocalPosition({cooldownGraphic.LocalPosition().x, deltaCooldownGraphic * (1 - share)});
  }
  abilityButton.SetInteractable(remaining == 0 && IsValid());
}

}  // namespace game
