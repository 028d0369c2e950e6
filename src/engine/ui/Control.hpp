#pragma once

#include "engine/scene/Object.hpp"
#include "engine/shared/Event.hpp"

namespace engine {

// Something a finger can work. It gets the touches that stop on a graphic at or below its object.
class Control : public Component {
 public:
  using Component::Component;

  // Anything that shows in its look has changed.
  VoidEvent stateChanged;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { Change(interactable, value); }
  bool IsPressed() const { return pressed; }

 protected:
  void Change(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) {
      stateChanged.Raise();
    }
  }

  // Points are on the canvas. A control that takes drags also takes over those that begin on its children.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnTap() {}
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}

 private:
  friend class TouchRouter;

  bool interactable = true;
  bool pressed = false;
};

class Button final : public Control {
 public:
  using Control::Control;

  VoidEvent clicked;

  // Drawn as the chosen one of a set; it changes nothing else.
  bool IsSelected() const { return selected; }
  void SetSelected(bool value) { Change(selected, value); }

 private:
  void OnTap() override { clicked.Raise(); }

  bool selected = false;
};

// On or off, flipped by a tap. Its mark is shown while it is on.
class Toggle final : public Control {
 public:
  Toggle(Object& owner, Object& mark) : Control(owner), mark(mark) { mark.SetActive(false); }

  // Flipped by the player; SetOn raises nothing.
  BoolEvent toggled;

  bool IsOn() const { return mark.IsActive(); }
  void SetOn(bool on) { mark.SetActive(on); }

 private:
  void OnTap() override {
    SetOn(!IsOn());
    toggled.Raise(IsOn());
  }

  Object& mark;
};

}  // namespace engine
