#pragma once

#include "engine/scene/Object.hpp"

namespace engine {

// Hangs its object's active children one under another, and keeps the object as tall as they are together.
// The children are placed from the top edge.
class Column final : public Component {
 public:
  // The gap lies between the children, and above and below them.
  explicit Column(Object& owner, float gap = 0) : Component(owner), gap(gap) {}

 private:
  void OnStart() override { Update(); }

  void Update() override {
    float depth = gap;
    for (const auto& child : Owner().Children()) {
      if (child->IsActive()) {
        child->placement.position.y = -depth;
        depth += child->Size().y + gap;
      }
    }
    Owner().placement.size.y = depth;
  }

  // After whatever shows or hides the children in the same frame.
  int ExecutionOrder() const override { return 1; }

  float gap;
};

}  // namespace engine
