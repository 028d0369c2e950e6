/*
 * Shifts one object to the right of its placed position, a share of the way with each Glide. The
 * shift so far is remembered, so that the goal can be measured as if the object had never moved.
 */
#include "engine/overlay/Aside.hpp"

#include <algorithm>
#include <cmath>

#include "core/Math.hpp"

namespace engine {

void Aside::Take(Object* taken) {
  // Put back before `home` is read, so taking the same object again doesn't record its shifted
  // place.
  if (Object* previous = object) {
    previous->placement.position = home;
  }
  object = taken;
  home = taken != nullptr ? taken->placement.position : Vec2{};
  shift = 0;
  goal = 0;
}

Rect Aside::Bounds() const {
  return object != nullptr ? object->WorldRect() : Rect{};
}

void Aside::Glide(float room, float margin, const Rect& screen, float share) {
  if (object != nullptr && !object->IsShown()) {
    Release();
  }
  if (object == nullptr) {
    return;
  }
  goal = Goal(room, margin, screen);
  const float next = core::Lerp(shift, goal, share);
  object->SetWorldPosition(object->WorldPosition() + Vec2{next - shift, 0});
  shift = next;
}

bool Aside::Arrived() const {
  constexpr float still = 0.5F;
  return std::abs(goal - shift) < still;
}

float Aside::Goal(float room, float margin, const Rect& screen) const {
  const Rect placed = object->WorldRect().Moved({-shift, 0});
  const float wanted = room - (placed.min.x - screen.min.x);
  const float allowed = screen.max.x - margin - placed.max.x;
  // With room 300, margin 20 and a screen from 0 to 1000, an object from 100 to 900 wants 200 but
  // is allowed 80.
  return std::clamp(wanted, 0.0F, std::max(allowed, 0.0F));
}

}  // namespace engine
