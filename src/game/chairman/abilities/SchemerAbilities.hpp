/*
 * Gives ChairmanAbility the effects, texts and conditions of abilities that deal with notoriety,
 * coming events, severities and bought upgrades. Use() starts the cooldown and calls ApplyEffect()
 * without testing IsValid(), so the caller must have made sure that the ability is ready.
 * UpdateUI() reads the same condition to enable the button.
 */
#pragma once

#include "game/chairman/abilities/ChairmanAbility.hpp"
#include "game/events/EventManager.hpp"

namespace game {

// Lowers notoriety, or capture once notoriety is full, a few times in a game.
class AbilityPlasticSurgery final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  // A fraction: the description multiplies it by 100, so 0.15 is shown as 15.
  float reduction = 0.15F;

  bool IsValid() const override { return usesLeft.Value() > 0; }
  std::string_view Requirement() const override { return "ABILITY_NEEDS_USES"; }
  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_PLASTIC_SURGERY_TITLE"); }
  std::string AbilityDescription() const override;

 private:
  // Each use takes one off, and at 0 IsValid() fails, which disables the button even after the
  // cooldown.
  IntVariable& usesLeft = shared.usesLeft;
};

// Has the next event chosen now, and tells the player of it.
class AbilitySpies final : public ChairmanAbility {
 public:
  // Spelled out because this ability also needs the event manager, which it holds by reference and
  // which must therefore outlive it.
  AbilitySpies(Object& owner, engine::Button& abilityButton, Object& cooldownGraphic,
               EventManager& eventManager)
      : ChairmanAbility(owner, abilityButton, cooldownGraphic), eventManager(eventManager) {}

  bool IsValid() const override;
  std::string_view Requirement() const override { return "ABILITY_NEEDS_PRESENCE"; }
  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_SPIES_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_SPIES_DESC"); }

 private:
  ChairmanEventEvent& previewEvent = shared.previewEvent;

  EventManager& eventManager;
};

// Drops the selected region's police and cartel to their minimums.
class AbilityPacify final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  bool IsValid() const override { return selectedRegion.Value() != nullptr; }
  std::string_view Requirement() const override { return "ABILITY_NEEDS_REGION"; }
  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_PACIFY_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_PACIFY_DESC"); }

 private:
  // Null while no region is selected. It is read at the moment of use, so the effect falls on
  // whichever region is selected then.
  RegionVariable& selectedRegion = shared.selectedRegion;
  VoidEvent& updateRegionUI = shared.updateRegionUI;
};

// Reverts the upgrades that were bought with tokens.
class AbilityPersonalityChange final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  // Changes nothing itself beyond raising the event. With no condition of its own, the ability is
  // ready whenever the cooldown is over.
  void ApplyEffect() override { respecUpgrades.Raise(); }
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_PERSONALITY_CHANGE_TITLE"); }
  std::string AbilityDescription() const override {
    return terms.Translate("ABILITY_PERSONALITY_CHANGE_DESC");
  }

 private:
  VoidEvent& respecUpgrades = shared.respecUpgrades;
};

}  // namespace game
