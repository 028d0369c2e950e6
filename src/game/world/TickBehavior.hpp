#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// A component that acts once every game day. A subclass that overrides OnCreate or OnDestroy calls ours
// first.
class TickBehavior : public GameComponent {
 public:
  using GameComponent::GameComponent;

  virtual bool IsRegion() const { return false; }
  virtual bool IsLab() const { return false; }
  virtual void Tick() = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
