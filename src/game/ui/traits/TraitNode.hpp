#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/ChairmanTrait.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// One trait on its track. Its colour is uncovered from the left as the tokens near its threshold.
class TraitNode final : public GameComponent {
 public:
  struct View {
    Object& mask;
    Object& fullAlphaBackground;  // Under the mask, and as large.
    engine::Image& fullAlphaIcon;
    engine::Text& threshold;
    Object& selectionRim;
  };

  TraitNode(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  ChairmanTrait* TraitData() const { return traitData; }

  void Init(ChairmanTrait& trait);
  void SelectTrait() { selectedtrait.Set(traitData); }
  void SetAlphaMask(float normalizedValue);

 private:
  void OnCreate() override;
  void ShowSelection();
  void ShowThreshold();

  ChairmanTraitVariable& selectedtrait = shared.selectedTrait;

  View view;
  Ref<ChairmanTrait> traitData;
};

}  // namespace game
