#pragma once

#include "core/Math.hpp"
#include "engine/scene/Object.hpp"

namespace game {

// Shows as many of its object's children, stars or halves of stars, as a value has whole units.
class StarBar final : public engine::Component {
 public:
  using Component::Component;

  void SetValue(float value) const {
    const int count = core::FloorToInt(value);
    for (int index = 0; const auto& star : Owner().Children()) {
      star->SetActive(index++ < count);
    }
  }
};

}  // namespace game
