#pragma once

#include <cmath>

#include "engine/scene/Object.hpp"
#include "engine/ui/Element.hpp"

namespace game {

// Fades its object as it slides to either side of its parent's centre, until it is gone at `distance`.
class FadeOffCentre final : public engine::Element {
 public:
  FadeOffCentre(engine::Object& owner, float distance) : Element(owner), distance(distance) {}

  void Influence(engine::Surface& surface) const override {
    surface.alpha *= core::Clamp01(1 - std::abs(Owner().LocalPosition().x) / distance);
  }

 private:
  float distance;
};

}  // namespace game
