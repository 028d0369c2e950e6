#pragma once

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// Writes a token count in the label on its object or, as a predictor, pops up with the change that the
// selected response would make to it.
class TokenCounter final : public GameComponent {
 public:
  TokenCounter(Object& owner, FloatVariable& affinity) : GameComponent(owner), affinity(affinity) {}

  // A predictor. Played forwards, the tween shows it.
  TokenCounter(Object& owner, FloatVariable& affinity, FloatEvent& affinityPrediction,
               engine::TweenAnimation& displayTween)
      : GameComponent(owner),
        affinity(affinity),
        affinityPrediction(&affinityPrediction),
        displayTween(&displayTween) {}

  Color predictedPositiveColor = palette::gain;
  Color predictedNegativeColor = palette::loss;

  void UpdateText(float value);
  void UpdateTextPrediction(float change);
  void ShowPanel();
  void HidePanel();

 private:
  void OnCreate() override;

  bool IsPredictor() const { return affinityPrediction != nullptr; }

  FloatVariable& affinity;
  FloatEvent* affinityPrediction = nullptr;
  VoidEvent& eventPanelClosed = shared.eventPanelClosed;

  engine::TweenAnimation* displayTween = nullptr;
  engine::Text& counterText = *Owner().Get<engine::Text>();
  Color startingColor = counterText.color;
};

}  // namespace game
