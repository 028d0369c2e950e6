#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Control.hpp"
#include "game/state/Ranges.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// Something the chairman can do at the press of a button. All abilities share one cooldown, counted in days,
// which each use starts before it applies the effect.
class ChairmanAbility : public TickBehavior {
 public:
  // The local y that the cover sinks to, from 0, as a cooldown runs out.
  static constexpr float deltaCooldownGraphic = -130;

  ChairmanAbility(Object& owner, engine::Button& abilityButton, Object& cooldownGraphic)
      : TickBehavior(owner), abilityButton(abilityButton), cooldownGraphic(cooldownGraphic) {}

  // The days that every ability rests after this one is used.
  int AbilityCooldown() const { return abilityCooldown; }
  engine::Button& Abilitybutton() const { return abilityButton; }

  // Whether the state of the game allows it, whatever the cooldown, and the term that says what it needs.
  virtual bool IsValid() const { return true; }
  virtual std::string_view Requirement() const { return {}; }

  // Whether it may be used now: no ability is resting and the game allows this one.
  bool IsReady() const { return sharedAbilityCooldown.Value() <= 0 && IsValid(); }

  // Starts the rest of every ability, then does what this one does.
  void Use();

  virtual void ApplyEffect() = 0;
  virtual std::string AbilityTitle() const = 0;
  virtual std::string AbilityDescription() const = 0;

  void UpdateUI();
  void Tick() override { UpdateUI(); }

 private:
  void OnStart() override { UpdateUI(); }

  // Regions are selected and laboratories built while no tick runs.
  void Update() override { UpdateUI(); }

  IntVariable& sharedAbilityCooldown = shared.sharedAbilityCooldown;
  IntVariable& lastAbilityCooldown = shared.lastAbilityCooldown;

  int abilityCooldown = abilityCooldownDays;
  engine::Button& abilityButton;
  Object& cooldownGraphic;
};

}  // namespace game
