/*
 * Moves a content object within a masked owner. While pressed, Update measures the speed that
 * drags give the content; afterwards it spends that speed through ScrollTo, which keeps the offset
 * in range.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Element.hpp"

namespace engine {

ScrollView::ScrollView(Object& owner)
    : Control(owner), content(owner.AddChild("Content", place::TopEdge(0, 0))) {
  owner.Add<Mask>();
  owner.Add<TouchArea>();
}

float ScrollView::Range() const {
  // Content shorter than the view gives 0, which also keeps the clamp's bounds in order.
  return std::max(content.placement.size.y - Owner().Size().y, 0.0F);
}

void ScrollView::ScrollTo(float offset) {
  content.placement.position.y = std::clamp(offset, 0.0F, Range());
}

void ScrollView::Update() {
  constexpr float speedKeptPerSecond = 0.02F;
  constexpr float restingSpeed = 8;
  const float seconds = Time().RealDelta();
  if (IsPressed() && seconds > 0) {
    velocity = core::Lerp(velocity, (Offset() - lastOffset) / seconds, 0.5F);
  } else {
    // The power makes the decay independent of frame rate: 1000 units a second is 20 one second
    // later.
    velocity = std::abs(velocity) > restingSpeed ? velocity * std::pow(speedKeptPerSecond, seconds) : 0;
    ScrollTo(Offset() + velocity * seconds);
  }
  lastOffset = Offset();
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
  ScrollTo(Offset() + to.y - from.y);
}

}  // namespace engine
