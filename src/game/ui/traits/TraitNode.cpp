#include "game/ui/traits/TraitNode.hpp"

#include "game/state/Figures.hpp"

namespace game {

void TraitNode::Init(ChairmanTrait& trait) {
  traitData = &trait;
  trait.img = view.fullAlphaIcon.picture;
  ShowThreshold();
}

void TraitNode::ShowThreshold() {
  if (traitData) {
    view.threshold.Set(Figures(terms).Number(traitData->requiredTokens));
  }
}

// The background moves against its mask, and so stays where it is on screen.
void TraitNode::SetAlphaMask(float normalizedValue) {
  const float width = view.fullAlphaBackground.Size().x;
  const float covered = width - width * normalizedValue;
  view.mask.SetLocalPosition({-covered, 0});
  view.fullAlphaBackground.SetLocalPosition({covered, 0});
  view.fullAlphaIcon.SetEnabled(normalizedValue >= 1);
}

// While an upgrade is chosen its tile wears the only mark, so that one thing at a time reads as chosen.
void TraitNode::OnCreate() {
  Watch(selectedtrait, &TraitNode::ShowSelection);
  Watch(shared.selectedUpgrade, &TraitNode::ShowSelection);
  Listen(terms.languageChanged, &TraitNode::ShowThreshold);
}

void TraitNode::ShowSelection() {
  const ChairmanTrait* selected = selectedtrait.Value();
  view.selectionRim.SetActive(selected != nullptr && selected == traitData &&
                              shared.selectedUpgrade.Value() == nullptr);
}

}  // namespace game
