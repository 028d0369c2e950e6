#pragma once

#include <vector>

#include "game/state/Personality.hpp"
#include "game/ui/traits/TraitNode.hpp"

namespace game {

// The track of one personality's traits, whose nodes are its children. Each node fills over the tokens
// between the threshold before it and its own.
class TraitSliderUI final : public GameComponent {
 public:
  TraitSliderUI(Object& owner, Personality sliderPersonality)
      : GameComponent(owner), sliderPersonality(sliderPersonality) {}

  void Init();
  void UpdateUI();

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }

  Personality sliderPersonality;
  FloatVariable& affinityTokens = AffinityOf(shared, sliderPersonality);
  VoidEvent& updateTraitUI = shared.updateTraitUI;

  std::vector<TraitNode*> traitNodes;
};

}  // namespace game
