#pragma once

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// Writes the last day's gain in the label on its object. While an event is open its panel is out of sight,
// but for showing what the selected response would cost or bring in.
class DailyMoneyCounter final : public GameComponent {
 public:
  // Played forwards, the tween slides the panel out.
  DailyMoneyCounter(Object& owner, engine::TweenAnimation& displayTween)
      : GameComponent(owner), displayTween(displayTween) {}

  Color predictedPositiveColor = palette::gain;
  Color predictedNegativeColor = palette::loss;

  void ShowPanel();
  void HidePanel();

 private:
  void OnStart() override;

  void UpdateText(float value);
  void UpdateTextPrediction(float change);
  void Localize();

  FloatVariable& dailyGain = shared.moneyGainedLastTick;
  BoolVariable& eventOpen = shared.eventOpen;
  FloatEvent& moneyPrediction = shared.moneyPrediction;

  engine::TweenAnimation& displayTween;
  engine::Text& label = *Owner().Get<engine::Text>();
  bool predicting = false;
};

}  // namespace game
