/*
 * Fills the panel from the shared trait selection. A new selection changes pictures and words,
 * while a change of language rewrites only the words.
 */
#include "game/ui/traits/TraitPanelUI.hpp"

namespace game {

void TraitPanelUI::UpdateUI(const ChairmanTrait* trait) {
  // With no trait, the panel keeps what it last showed.
  if (trait != nullptr) {
    view.traitIcon.picture = trait->img;
    view.traitDescriptionPanel.picture = PictureOf(trait->costType);
    Localize();
  }
}

void TraitPanelUI::Localize() {
  // Reads the shared selection, since a change of language brings no trait with it.
  if (const ChairmanTrait* trait = selectedTrait.Value()) {
    view.titleText.Set(trait->GetLocalizedTitle(terms));
    view.descText.Set(trait->GetLocalizedDesc(terms));
  }
}

void TraitPanelUI::OnStart() {
  Listen(selectedTrait.changed, &TraitPanelUI::UpdateUI);
  Listen(terms.languageChanged, &TraitPanelUI::Localize);
  // Comes after the listeners, so that the change it raises can reach `UpdateUI`.
  startingSelectedTrait.SelectTrait();
}

engine::Picture TraitPanelUI::PictureOf(Upgrade::CostType track) const {
  switch (track) {
    case Upgrade::CostType::AFFINITY_MOBSTER:
      return descriptionPanelLogisticTraitSprite;
    case Upgrade::CostType::AFFINITY_SCHEMER:
      return descriptionPanelInfluenceTraitSprite;
    case Upgrade::CostType::AFFINITY_SUBTERFUGE:
      return descriptionPanelAuthorityTraitSprite;
    // Money has no picture of its own, so the current one stays.
    case Upgrade::CostType::MONEY:
      break;
  }
  return view.traitDescriptionPanel.picture;
}

}  // namespace game
