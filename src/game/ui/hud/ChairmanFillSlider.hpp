#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// Makes a fill as wide as the share of `sliderWidth` that an event carries.
class ChairmanFillSlider final : public engine::Component {
 public:
  ChairmanFillSlider(Object& owner, FloatEvent& valueChanged, Object& fillTransform, float sliderWidth)
      : Component(owner),
        valueChanged(valueChanged),
        fillTransform(fillTransform),
        sliderWidth(sliderWidth) {}

  void OnValueChanged(float value) { fillTransform.placement.size.x = value * sliderWidth; }

 private:
  void OnCreate() override { Listen(valueChanged, &ChairmanFillSlider::OnValueChanged); }

  FloatEvent& valueChanged;
  Object& fillTransform;
  float sliderWidth;
};

}  // namespace game
