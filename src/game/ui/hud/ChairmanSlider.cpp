/*
 * Drives one gauge from a shared value and, while a response is selected, from its predicted
 * change. The same code serves the front slider and the predictor behind it, and
 * `isPredictorSlider` decides which way each may move.
 */
#include "game/ui/hud/ChairmanSlider.hpp"

#include <algorithm>

namespace game {

void ChairmanSlider::OnStart() {
  if (predictionEvent != nullptr) {
    Listen(*predictionEvent, &ChairmanSlider::OnPredictedValueChanged);
    if (isPredictorSlider) {
      StartRoutine(PulseEffect());
    }
  }
  Watch(sliderValue, &ChairmanSlider::OnValueChanged);
}

void ChairmanSlider::OnValueChanged(float value) {
  slider.SetValue(value);
  fillImage.SetEnabled(!isPredictorSlider);
  if (useGradient) {
    fillImage.color = barGradient.At(slider.Value());
  }
}

void ChairmanSlider::OnPredictedValueChanged(float change) {
  const float current = core::Clamp01(sliderValue.Value());
  const float predicted = core::Clamp01(sliderValue.Value() + change);
  // At 0.5, a change of -0.2 puts the front at 0.3 and leaves the predictor at 0.5; +0.2 leaves
  // the front at 0.5 and puts the predictor at 0.7.
  if (!isPredictorSlider) {
    slider.SetValue(std::min(predicted, current));
    return;
  }
  slider.SetValue(std::max(predicted, current));
  pulseColor = change > 0 ? predictedPositiveColor : predictedNegativeColor;
  fillImage.color = pulseColor;
  // With no band to show, a pulse behind the front slider would redraw a still screen for nothing.
  fillImage.SetEnabled(predicted != current);
}

Routine ChairmanSlider::PulseEffect() {
  const double startTime = Time().Time();
  for (;;) {
    const float wave = core::Pulse(static_cast<float>(Time().Time() - startTime), pulseEffectTime);
    // `pulseColor` is read anew each frame, so a new prediction recolours the running pulse.
    fillImage.color =
        core::Lerp(pulseColor, pulseColor.WithAlpha(pulseEffectMin), core::Clamp01(wave * pulseEffectTime));
    co_await NextFrame{};
  }
}

}  // namespace game
