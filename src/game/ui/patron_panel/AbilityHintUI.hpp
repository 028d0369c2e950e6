#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.hpp"
#include "game/chairman/abilities/ChairmanAbility.hpp"

namespace game {

// Answers a tap on an ability that cannot be used, for a few seconds, with what it is for and what it lacks.
// Its object is hidden until then.
class AbilityHintUI final : public GameComponent {
 public:
  AbilityHintUI(Object& owner, engine::Text& summaryText, engine::Text& reasonText)
      : GameComponent(owner), summaryText(summaryText), reasonText(reasonText) {}

  void ExplainRefusalsOf(const ChairmanAbility& ability, std::string_view summaryTerm);

 private:
  void OnCreate() override;
  void Update() override;
  std::string ReasonAgainst(const ChairmanAbility& ability) const;

  IntVariable& sharedAbilityCooldown = shared.sharedAbilityCooldown;
  VoidEvent& gameStopped = shared.disableTimeControls;

  engine::Text& summaryText;
  engine::Text& reasonText;
  float secondsLeft = 0;
};

}  // namespace game
