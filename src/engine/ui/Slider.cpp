/*
 * Keeps a value and shows it through the fill's right anchor, with presses and drags both read as
 * shares of the parent's width.
 */
#include "engine/ui/Slider.hpp"

namespace engine {

Slider::Slider(Object& owner, Object& fill) : Control(owner), fill(fill) {
  fill.placement = {.anchorMin = {0, 0}, .anchorMax = {value, 1}};
}

void Slider::SetValue(float next) {
  // The new value is stored before the comparison, so listeners already see it.
  if (std::exchange(value, core::Clamp01(next)) != core::Clamp01(next)) {
    fill.placement.anchorMax.x = value;
    valueChanged.Raise(value);
  }
}

void Slider::OnPress(Vec2 point) {
  SetValue(fill.Parent()->WorldRect().ShareOf(point).x);
}

}  // namespace engine
