/*
 * Turns touches into presses, drags and taps on controls, following one finger at a time. Down
 * fills `press`, Move may hand it to a control that takes drags, and the end of the touch clears
 * it through Release. Route checks that `press` is set and belongs to the finger before it calls
 * Move or Lift, which rely on that.
 */
#include "engine/ui/TouchRouter.hpp"

namespace engine {
namespace {

constexpr float dragThreshold = 20;

}  // namespace

TouchRouter::TouchRouter(Input& input, const Object& top)
    : input(input),
      top(top),
      routing(input.touched.Subscribe([this](const Touch& touch) { Route(touch); })) {}

Control* TouchRouter::ControlAt(const Screen::Item* hit) {
  Control* control = hit != nullptr ? hit->graphic->Owner().GetAbove<Control>() : nullptr;
  // An inactive control counts as none; the search does not go on above it.
  return control != nullptr && control->IsActive() ? control : nullptr;
}

bool TouchRouter::CanBeWorked(const Screen::Item& hit) {
  const Control* control = ControlAt(&hit);
  return control != nullptr && control->IsInteractable() && hit.surface.interactable;
}

void TouchRouter::Route(const Touch& touch) {
  // `hit` points into this screen, so it must not be kept beyond the call; `press` copies what it
  // needs.
  const Screen screen(top);
  const Screen::Item* hit = screen.HitTest(touch.position);
  input.SetOverUi(touch, hit != nullptr && !hit->surface.passesGestures);

  if (touch.phase == Touch::Phase::Down) {
    Begin(touch, hit);
  } else if (!press || press->finger != touch.finger) {
    return;
  } else if (touch.phase == Touch::Phase::Move) {
    Move(touch.position);
  } else {
    // Any ending other than Up passes null, which releases the control without a tap.
    Lift(touch.phase == Touch::Phase::Up ? hit : nullptr);
  }
}

void TouchRouter::Begin(const Touch& touch, const Screen::Item* hit) {
  // A further finger starts no press of its own, and ends the current one only if that passes
  // gestures.
  if (input.FingerCount() > 1) {
    if (press && press->passesGestures) {
      Release();
    }
  } else if (Control* control = ControlAt(hit)) {
    // Recorded even when the control cannot be worked, so that lifting can report a refused tap.
    press = {touch.finger, control, touch.position, touch.position, hit->surface.passesGestures};
    if (CanBeWorked(*hit)) {
      control->Change(control->pressed, true);
      control->OnPress(touch.position);
    }
  }
}

void TouchRouter::Move(Vec2 point) {
  if (!press->dragging && glm::distance(point, press->start) > dragThreshold) {
    BeginDrag();
  }
  // BeginDrag may have cleared `press`. Since `last` still holds the starting point, the first
  // drag covers the whole way, threshold included.
  if (press && press->dragging && press->control && press->control->IsActive()) {
    press->control->OnDrag(std::exchange(press->last, point), point);
  }
}

void TouchRouter::BeginDrag() {
  if (!press->control || press->passesGestures) {
    Release();
    return;
  }
  // Starts at the pressed control itself, so a slider inside a scroll view keeps its drag. If
  // nobody takes it, the press stays and can still become a tap.
  for (const Object* object = &press->control->Owner(); object != nullptr; object = object->Parent()) {
    Control* taker = object->Get<Control>();
    if (taker != nullptr && taker->IsInteractable() && taker->TakesDrags()) {
      // Cleared before the taker is set, because both may be the same control, which must end up
      // pressed.
      press->control->Change(press->control->pressed, false);
      taker->Change(taker->pressed, true);
      press->control = taker;
      press->dragging = true;
      return;
    }
  }
}

// What is under the finger is looked up afresh, so a control that was covered meanwhile is not tapped.
void TouchRouter::Lift(const Screen::Item* hit) {
  Control* control = press->control;
  const bool tapped = control != nullptr && !press->dragging && ControlAt(hit) == control;
  // `tapped` means ControlAt found a control, so `hit` is not null here. This must be read before
  // Release clears `pressed`.
  const bool accepted = tapped && control->pressed && CanBeWorked(*hit);
  Release();
  if (accepted) {
    tapAccepted.Raise(*control);
    control->OnTap();
  } else if (tapped) {
    tapRefused.Raise(*control);
  }
}

void TouchRouter::Release() {
  // Needs a press to be set, and empties it before the control changes state.
  if (Control* control = std::exchange(press, std::nullopt)->control) {
    control->Change(control->pressed, false);
  }
}

}  // namespace engine
