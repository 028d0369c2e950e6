#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// Multiplies the position or the scale that its object had on the first frame by each value it is sent.
class ElementScaler final : public GameComponent {
 public:
  ElementScaler(Object& owner, FloatEvent& scaleChangedEvent)
      : GameComponent(owner), scaleChangedEvent(scaleChangedEvent) {}

  bool scalePosition = true;
  bool scaleLocalPosition = false;
  bool scaleLocalScale = false;

  void OnScaleChanged(float newValue);

 private:
  void OnStart() override;

  FloatEvent& scaleChangedEvent;
  Vec2 startPos;
  Vec2 startLocalPos;
  Vec2 startScale;
};

}  // namespace game
