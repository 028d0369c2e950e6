/*
 * Keeps a record of each finger that is down, from its Down to its Up or Cancel. EndFrame makes
 * the present positions the last ones, and gestures compare the same measure over both, taken from
 * the free fingers alone.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace engine {

void Input::Handle(const Touch& touch) {
  pointer = touch.position;
  // Both positions start out equal, so a landing finger adds no movement of its own.
  if (touch.phase == Touch::Phase::Down && Find(touch.finger) == nullptr) {
    fingers.push_back({touch.finger, touch.position, touch.position});
  }
  // Looked up only now, since adding a finger may move the records.
  Finger* finger = Find(touch.finger);
  if (finger == nullptr) {
    return;
  }
  finger->position = touch.position;
  touched.Raise(touch);
  if (touch.phase == Touch::Phase::Up || touch.phase == Touch::Phase::Cancel) {
    // Removed after the listeners have heard of it, so they still find the finger in the list. It
    // goes by id because `finger` may no longer hold if one of them changed the list.
    std::erase_if(fingers, [&touch](const Finger& lifted) { return lifted.id == touch.finger; });
  }
}

void Input::CancelTouches() {
  while (!fingers.empty()) {
    // Handle drops the cancelled finger, which is what ends this loop.
    Handle({Touch::Phase::Cancel, fingers.back().id, fingers.back().position});
  }
}

void Input::EndFrame() {
  for (Finger& finger : fingers) {
    finger.lastPosition = finger.position;
  }
}

void Input::SetOverUi(const Touch& touch, bool overUi) {
  if (Finger* finger = Find(touch.finger)) {
    finger->overUi = overUi;
    // Once set, this stays until the finger lifts, while `overUi` follows each touch.
    finger->beganOverUi |= overUi && touch.phase == Touch::Phase::Down;
  }
}

core::Vec2 Input::ScreenDelta() const {
  return Center(&Finger::position) - Center(&Finger::lastPosition);
}

float Input::PinchScale() const {
  const float before = Spread(&Finger::lastPosition);
  // Two fingers that were 100 apart and are now 150 apart give 1.5. A lone finger lies on its own
  // centre, so its spread is 0 and the scale 1.
  return before > 0 ? Spread(&Finger::position) / before : 1;
}

Input::Finger* Input::Find(std::int64_t id) {
  const auto finger = std::ranges::find(fingers, id, &Finger::id);
  return finger != fingers.end() ? &*finger : nullptr;
}

std::vector<Input::Finger> Input::FreeFingers() const {
  std::vector<Finger> free = fingers;
  std::erase_if(free, [](const Finger& finger) { return finger.beganOverUi || finger.overUi; });
  return free;
}

core::Vec2 Input::Center(core::Vec2 Finger::*point) const {
  const std::vector<Finger> free = FreeFingers();
  core::Vec2 center;
  for (const Finger& finger : free) {
    center += finger.*point / static_cast<float>(free.size());
  }
  return center;
}

float Input::Spread(core::Vec2 Finger::*point) const {
  const core::Vec2 center = Center(point);
  float spread = 0;
  for (const Finger& finger : FreeFingers()) {
    spread += glm::distance(finger.*point, center);
  }
  return spread;
}

}  // namespace engine
