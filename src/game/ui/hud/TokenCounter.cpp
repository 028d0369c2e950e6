/*
 * Drives a label in one of two modes that the constructor fixes: a counter follows the token
 * value, a predictor follows the prediction event and slides its panel. Showing and hiding do
 * nothing on a counter, whose tween is null.
 */
#include "game/ui/hud/TokenCounter.hpp"

#include <algorithm>
#include <string>

#include "core/Math.hpp"
#include "game/state/Figures.hpp"

namespace game {
namespace {

constexpr float mostTokensShown = 99;

}  // namespace

void TokenCounter::UpdateText(float value) {
  // Capped before rounding down: 12.9 reads 12 and 120.5 reads 99.
  counterText.Set(std::to_string(core::FloorToInt(std::min(value, mostTokensShown))));
  counterText.color = startingColor;
}

void TokenCounter::UpdateTextPrediction(float change) {
  if (change == 0) {
    HidePanel();
    return;
  }
  // At 95 tokens a change of 10 reads as 4; a loss passes uncapped. Past 99 the room is 0, since a
  // negative one would turn a gain into a loss.
  const float room = std::max(mostTokensShown - affinity.Value(), 0.0F);
  counterText.Set(Figures(terms).Number(std::min(room, change)));
  counterText.color = change > 0 ? predictedPositiveColor : predictedNegativeColor;
  ShowPanel();
}

void TokenCounter::ShowPanel() {
  if (IsPredictor()) {
    displayTween->PlayForward();
  }
}

void TokenCounter::HidePanel() {
  if (IsPredictor()) {
    displayTween->PlayBackwards();
  }
}

void TokenCounter::OnCreate() {
  if (IsPredictor()) {
    Listen(*affinityPrediction, &TokenCounter::UpdateTextPrediction);
    Listen(eventPanelClosed, &TokenCounter::HidePanel);
  } else {
    Listen(affinity.changed, &TokenCounter::UpdateText);
  }
  UpdateText(affinity.Value());
}

}  // namespace game
