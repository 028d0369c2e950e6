#pragma once

#include "engine/ui/Control.hpp"

namespace engine {

// A value from 0 to 1, shown by how far its fill reaches across the fill's parent. Where it can be touched,
// the value follows the finger.
class Slider final : public Control {
 public:
  Slider(Object& owner, Object& fill);

  FloatEvent valueChanged;

  float Value() const { return value; }
  void SetValue(float next);
  Object& FillObject() const { return fill; }

 private:
  void OnPress(Vec2 point) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2 /*from*/, Vec2 to) override { OnPress(to); }

  Object& fill;
  float value = 0;
};

}  // namespace engine
