#include "game/ui/traits/TraitNode.hpp"

#include "core/Culture.hpp"

namespace game {

void TraitNode::Init(ChairmanTrait& trait) {
  traitData = &trait;
  trait.img = view.fullAlphaIcon.picture;
  view.threshold.Set(core::FloatText(trait.requiredTokens));
}

// The background moves against its mask, and so stays where it is on screen.
void TraitNode::SetAlphaMask(float normalizedValue) {
  const float width = view.fullAlphaBackground.Size().x;
  const float covered = width - width * normalizedValue;
  view.mask.SetLocalPosition({-covered, 0});
  view.fullAlphaBackground.SetLocalPosition({covered, 0});
  view.fullAlphaIcon.SetEnabled(normalizedValue >= 1);
}

void TraitNode::OnCreate() {
  Watch(selectedtrait, [this](const ChairmanTrait* selected) {
    view.selectionRim.SetActive(selected != nullptr && selected == traitData);
  });
}

}  // namespace game
