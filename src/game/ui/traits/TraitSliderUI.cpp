/*
 * Spreads one token count over a row of nodes, giving each the share of its own stretch that has
 * been reached.
 */
#include "game/ui/traits/TraitSliderUI.hpp"

#include <algorithm>

#include "game/chairman/TraitManager.hpp"

namespace game {
namespace {

float ShareReached(float tokens, float previous, float required) {
  if (previous > tokens) {
    return 0;
  }
  // With 15 tokens between thresholds 10 and 30 the share is 0.25. Testing for `required` first
  // also avoids dividing by 0 when two thresholds are equal.
  return tokens >= required ? 1 : (tokens - previous) / (required - previous);
}

}  // namespace

void TraitSliderUI::Init() {
  const auto& children = Owner().Children();
  for (ChairmanTrait& trait : TraitManager::GetTraitList(sliderPersonality)) {
    auto* node = children.at(std::min(traitNodes.size(), children.size() - 1))->Get<TraitNode>();
    node->Init(trait);
    traitNodes.push_back(node);
  }
}

void TraitSliderUI::UpdateUI() {
  // Thresholds must rise along the list, as each one starts the next stretch.
  float previous = 0;
  for (TraitNode* node : traitNodes) {
    const float required = node->TraitData()->requiredTokens;
    node->SetAlphaMask(ShareReached(affinityTokens.Value(), previous, required));
    previous = required;
  }
}

void TraitSliderUI::OnCreate() {
  Init();
  Listen(updateTraitUI, &TraitSliderUI::UpdateUI);
}

}  // namespace game
