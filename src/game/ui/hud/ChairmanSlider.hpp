#pragma once

#include "engine/ui/Element.hpp"
#include "engine/ui/Slider.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// A colour that changes from `low` to `high` as a value rises from `from` to `to`.
struct Gradient {
  Color low;
  Color high;
  float from = 0;
  float to = 1;

  Color At(float value) const { return core::Lerp(low, high, core::Clamp01((value - from) / (to - from))); }
};

// Shows one of the chairman's gauges on the slider on its object. Two of them, stacked, show a prediction:
// the front one shrinks to a loss and the predictor behind it grows to a gain, so either lays bare a band.
class ChairmanSlider final : public GameComponent {
 public:
  ChairmanSlider(Object& owner, FloatVariable& sliderValue, FloatEvent* predictionEvent = nullptr)
      : GameComponent(owner), sliderValue(sliderValue), predictionEvent(predictionEvent) {}

  bool useGradient = true;
  Gradient barGradient;
  bool isPredictorSlider = false;
  Color predictedPositiveColor = palette::gain;
  Color predictedNegativeColor = palette::loss;
  float pulseEffectTime = 3;
  float pulseEffectMin = 0.7F;

 private:
  void OnStart() override;

  void OnValueChanged(float value);
  void OnPredictedValueChanged(float change);
  Routine PulseEffect();

  FloatVariable& sliderValue;
  FloatEvent* predictionEvent;

  engine::Slider& slider = *Owner().Get<engine::Slider>();
  engine::Graphic& fillImage = *slider.FillObject().Get<engine::Graphic>();
  Color pulseColor;
};

}  // namespace game
