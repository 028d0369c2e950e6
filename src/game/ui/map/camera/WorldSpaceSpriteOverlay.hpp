#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// An aid to laying out scenes: lines its object up with something drawn on the map.
class WorldSpaceSpriteOverlay final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  Ref<Object> targetSprite;

  void Recenter();
};

}  // namespace game
