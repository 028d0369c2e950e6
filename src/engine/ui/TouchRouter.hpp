#pragma once

#include <optional>

#include "engine/input/Input.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Screen.hpp"

namespace engine {

// Turns touches into presses, taps and drags of controls. One finger works the UI at a time, so two controls
// are never tapped at once.
class TouchRouter {
 public:
  TouchRouter(Input& input, const Object& top);

  // Raised just before a control acts on a tap, and when a disabled one turns a tap down.
  Event<Control&> tapAccepted;
  Event<Control&> tapRefused;

  // The control that a touch stopping on `hit` goes to, or null.
  static Control* ControlAt(const Screen::Item* hit);
  static bool CanBeWorked(const Screen::Item& hit);

 private:
  struct Press {
    std::int64_t finger = 0;
    Ref<Control> control;
    Vec2 start;
    Vec2 last;
    bool passesGestures = false;
    bool dragging = false;
  };

  void Route(const Touch& touch);
  void Begin(const Touch& touch, const Screen::Item* hit);
  void Move(Vec2 point);
  void BeginDrag();
  void Lift(const Screen::Item* hit);
  void Release();

  Input& input;
  const Object& top;
  std::optional<Press> press;
  core::Subscription routing;
};

}  // namespace engine
