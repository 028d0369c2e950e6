/*
 * A refused tap fills in both texts and starts a countdown in real seconds, and each update hides
 * the object once that has run out. Another refusal replaces the texts and starts the count again.
 */
#include "game/ui/patron_panel/AbilityHintUI.hpp"

#include "core/Strings.hpp"
#include "engine/scene/Clock.hpp"
#include "engine/ui/TouchRouter.hpp"

namespace game {
namespace {

constexpr float abilityHintSeconds = 3;

}  // namespace

// The listener keeps a reference to the ability and a view of the term, so both must outlive it.
void AbilityHintUI::ExplainRefusalsOf(const ChairmanAbility& ability, std::string_view summaryTerm) {
  Listen(Service<engine::TouchRouter>().tapRefused, [this, &ability, summaryTerm](engine::Control& control) {
    if (&control == &ability.Abilitybutton()) {
      summaryText.Set(terms.Translate(summaryTerm));
      reasonText.Set(ReasonAgainst(ability));
      secondsLeft = abilityHintSeconds;
      Owner().SetActive(true);
    }
  });
}

// Whatever stops the game comes to the front, and the hint would be left behind it.
void AbilityHintUI::OnCreate() {
  Listen(gameStopped, [this] {
    secondsLeft = 0;
    Owner().SetActive(false);
  });
}

void AbilityHintUI::Update() {
  secondsLeft -= Time().RealDelta();
  Owner().SetActive(secondsLeft > 0);
}

// Days of rest come before any other reason. A valid ability that is rested can lack nothing but
// the map.
std::string AbilityHintUI::ReasonAgainst(const ChairmanAbility& ability) const {
  if (const int days = sharedAbilityCooldown.Value(); days > 0) {
    return core::ReplaceAll(terms.Translate("ABILITY_NEEDS_REST"), "{days}", std::to_string(days));
  }
  return terms.Translate(ability.IsValid() ? "ABILITY_NEEDS_MAP" : ability.Requirement());
}

}  // namespace game
