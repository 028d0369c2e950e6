#pragma once

#include "engine/ui/Control.hpp"

namespace engine {

// A masked window through which taller content is dragged up and down, gliding on after the finger lets go.
class ScrollView final : public Control {
 public:
  explicit ScrollView(Object& owner);

  // As wide as the view and hung from its top edge.
  Object& Content() const { return content; }
  void SetContentHeight(float height) { content.placement.size.y = height; }

  // How far the content is scrolled, and how far it can be.
  float Offset() const { return content.placement.position.y; }
  float Range() const;
  void ScrollTo(float offset);

 private:
  void Update() override;
  bool TakesDrags() const override { return Range() > 0; }
  void OnDrag(Vec2 from, Vec2 to) override;

  Object& content;
  float lastOffset = 0;
  float velocity = 0;
};

}  // namespace engine
