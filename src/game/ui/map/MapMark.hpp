#pragma once

#include <cmath>

#include "game/state/GameComponent.hpp"

namespace game {

// The scale, within the map, of what is drawn on it. Marks grow more slowly than the land, so zooming in
// makes room between them.
inline float MarkScaleAt(float zoom) {
  return zoom > 0 ? 1 / std::sqrt(zoom) : 1;
}

// Keeps its object at the scale of the map's marks.
class MapMark final : public GameComponent {
 public:
  using GameComponent::GameComponent;

 private:
  void OnCreate() override {
    Watch(shared.gameScale, [this](float zoom) { Owner().scale = Vec2(MarkScaleAt(zoom)); });
  }
};

// Pans and zooms its object with the map, from another layer.
class MapFollower final : public GameComponent {
 public:
  MapFollower(Object& owner, const Object& map) : GameComponent(owner), map(map) {}

 private:
  void OnEnable() override { Update(); }
  int ExecutionOrder() const override { return 1; }

  void Update() override {
    Owner().SetWorldPosition(map.WorldPosition());
    Owner().scale = map.scale;
  }

  const Object& map;
};

}  // namespace game
