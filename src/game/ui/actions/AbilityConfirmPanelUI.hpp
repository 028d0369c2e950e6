#pragma once

#include "engine/ui/Text.hpp"
#include "game/chairman/abilities/ChairmanAbility.hpp"
#include "game/ui/actions/ConfirmPanel.hpp"

namespace game {

// Says what the tapped ability would do, and for how long all abilities would then rest, and uses it once
// that is confirmed.
class AbilityConfirmPanelUI final : public ConfirmPanel {
 public:
  struct View {
    engine::Text& abilityTitle;
    engine::Text& descText;
    engine::Text& cooldownText;
  };

  AbilityConfirmPanelUI(Object& owner, const View& view) : ConfirmPanel(owner), view(view) {}

  void OnAbilitySelected(Object& abilityObj);

 private:
  void OnCreate() override { Listen(abilitySelected, &AbilityConfirmPanelUI::OnAbilitySelected); }
  void Describe() override;
  void Confirm() override;

  ObjectEvent& abilitySelected = shared.abilitySelected;
  View view;
  Ref<ChairmanAbility> selectedAbility;
};

}  // namespace game
