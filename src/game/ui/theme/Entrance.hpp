#pragma once

#include "engine/motion/Ease.hpp"
#include "engine/ui/Element.hpp"

namespace game {

// Fades and slides its object into place each time it is shown.
class Entrance final : public engine::Element {
 public:
  Entrance(engine::Object& owner, core::Vec2 offset, float seconds)
      : Element(owner), offset(offset), seconds(seconds) {}

  float delay = 0;

  // Until it is mostly there, it takes no taps that were meant for what it covers.
  void Influence(engine::Surface& surface) const override {
    const float share = engine::ease::OutCubic(core::Clamp01((elapsed - delay) / seconds));
    surface.alpha *= share;
    surface.interactable &= share > 0.9F;
    surface.toCanvas.origin += offset * (1 - share);
  }

 private:
  void OnEnable() override { elapsed = 0; }
  void Update() override { elapsed += Time().RealDelta(); }

  core::Vec2 offset;
  float seconds;
  float elapsed = 0;
};

}  // namespace game
