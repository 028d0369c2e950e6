/*
 * Fills the ability racks and makes the separate reroll button. Both go through AddAbility, which
 * puts the ability on its button, gives it a cooldown cover, announces the button when tapped and
 * registers its summary with the shared hint. RackUi finds the place of the next button from the
 * number already there, so the order of the offers is the order on the rack.
 */
#include "game/scenes/chairman/AbilityRacks.hpp"

#include <cstdlib>

#include "game/chairman/abilities/MobsterAbilities.hpp"
#include "game/chairman/abilities/SchemerAbilities.hpp"
#include "game/chairman/abilities/SubterfugeAbilities.hpp"
#include "game/scenes/chairman/AbilityLooks.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

ButtonStyle AbilityStyle(Personality personality) {
  return {palette::raised, LookOf(personality).color};
}

// The cover is stretched so that it has just sunk out of sight when the last day of a cooldown begins.
Object& BuildCooldownCover(Ui button) {
  constexpr float travel = -ChairmanAbility::deltaCooldownGraphic;
  constexpr float lastDayOverhang = 3;
  // Read from the placement, so the button needs a fixed size, not one stretched to its parent.
  const Vec2 size = button->placement.size;
  const Ui window = button.Group("Cooldown");
  window.Add<engine::Mask>();
  const Ui shaft = window.Group("Shaft", {});
  // After scaling, the cover is exactly as high as the button. In the shaft's units both measure
  // travel - 3, so a cover sunk that far is just out of sight, and its resting place at -travel is
  // 3 lower still.
  shaft->scale.y = size.y / (travel - lastDayOverhang);
  const Ui cover = shaft.Group("Cover", place::Center(0, -travel, size.x, travel - lastDayOverhang));
  cover.Add<CutShape>(palette::cream.WithAlpha(0.45F), 16);
  return cover;
}

template <class Ability, class... Links>
Ability& AddAbility(const ButtonUi& button, const AbilityLook& look, AbilityHintUI& hint, Links&... links) {
  auto& ability = button.Add<Ability>(button.button, BuildCooldownCover(*button), links...);
  // Captures the catalogue and the button's object rather than `button`, a handle that is gone by
  // the time of a tap.
  button.OnTap([&shared = button.Catalogue(), &object = *button] { shared.abilitySelected.Raise(object); });
  hint.ExplainRefusalsOf(ability, look.summary);
  return ability;
}

// A rack being filled, two buttons to a row.
class RackUi : public Ui {
 public:
  RackUi(Ui parent, Personality personality, AbilityHintUI& hint)
      : Ui(parent.Group("Rack")), style(AbilityStyle(personality)), hint(hint) {}

  template <class Ability, class... Links>
  Ability& Offer(const AbilityLook& look, Links&... links) const {
    return AddAbility<Ability>(Button(look.name, NextPlace(), style).WithIconOver(look.icon, look.caption),
                               look, hint, links...);
  }

 private:
  Placement NextPlace() const {
    constexpr float gap = 8;
    // Counts the rack's children, so nothing but buttons may be added to it. With a gap of 8 a
    // button is 120 by 100; the third has index 2, hence row 1, column 0 and corner (0, 108), and
    // the fourth lands at (128, 108).
    const auto [row, column] = std::div(static_cast<int>((*this)->Children().size()), 2);
    const Vec2 size = (abilityRackSize - gap) / 2.0F;
    const Vec2 corner = Vec2(column, row) * (size + gap);
    return place::TopLeft(corner.x, corner.y, size.x, size.y);
  }

  ButtonStyle style;
  AbilityHintUI& hint;
};

void BuildUsesLeft(Ui button) {
  auto& usesText = button.Label(place::TopRight(8, 4, 28, 36), type::smallLabel.RightAligned());
  usesText.Watch(button.Catalogue().usesLeft, [&usesText](int uses) { usesText.Set(std::to_string(uses)); });
}

// The casino comes top left, dismantling top right, and the other two below them.
Object& BuildMobsterRack(const RackUi& rack) {
  auto& casino = rack.Offer<AbilityCasinoGamble>(ability_look::casino);
  casino.minMultiplier = 3000;
  casino.maxMultiplier = 9000;
  rack.Offer<AbilityDismantleLab>(ability_look::dismantle);
  rack.Offer<AbilityStillLoyalty>(ability_look::stillLoyalty);
  rack.Offer<AbilityTriggerEvent>(ability_look::troublemaker);
  return rack;
}

Object& BuildSchemerRack(const RackUi& rack, EventManager& events) {
  auto& surgery = rack.Offer<AbilityPlasticSurgery>(ability_look::surgery);
  surgery.reduction = 0.04F;
  // The counter becomes a child of the button, not of the rack, so it does not shift the places of
  // the buttons that follow.
  BuildUsesLeft(surgery.Owner());
  rack.Offer<AbilitySpies>(ability_look::spies, events);
  rack.Offer<AbilityPacify>(ability_look::pacify);
  rack.Offer<AbilityPersonalityChange>(ability_look::personalityChange);
  return rack;
}

Object& BuildSubterfugeRack(const RackUi& rack) {
  rack.Offer<AbilityInspiration>(ability_look::inspiration);
  rack.Offer<AbilityShuffleAffinites>(ability_look::shuffle);
  rack.Offer<AbilityLabControlMode>(ability_look::controlMode);
  rack.Offer<AbilityLabLoyaltyMode>(ability_look::loyaltyMode);
  return rack;
}

}  // namespace

// The racks share one parent and lie in the same place. A RackUi lasts only for its call, but the
// object returned belongs to the parent.
std::array<Object*, allPersonalities.size()> BuildAbilityRacks(Ui parent, AbilityHintUI& hint,
                                                               EventManager& events) {
  return {&BuildMobsterRack({parent, Personality::MOBSTER, hint}),
          &BuildSchemerRack({parent, Personality::SCHEMER, hint}, events),
          &BuildSubterfugeRack({parent, Personality::SUBTERFUGE, hint})};
}

// Stands outside the racks and has the Mobster's colour whatever the chairman's personality.
Ui BuildRerollButton(Ui parent, AbilityHintUI& hint) {
  const AbilityLook& look = ability_look::reroll;
  const ButtonUi button =
      parent
          .Button(look.name, place::BottomLeft(64, 8, 240, metric::touch), AbilityStyle(Personality::MOBSTER))
          .WithIconBeside(look.icon, look.caption);
  return AddAbility<AbilityReroll>(button, look, hint).Owner();
}

}  // namespace game
