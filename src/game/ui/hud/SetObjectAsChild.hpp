#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// Adopts every object that an event carries, leaving it where it is on screen.
class SetObjectAsChild final : public engine::Component {
 public:
  SetObjectAsChild(Object& owner, ObjectEvent& objectAddedEvent)
      : Component(owner), objectAddedEvent(objectAddedEvent) {}

 private:
  void OnCreate() override { Listen(objectAddedEvent, &SetObjectAsChild::SetObjAsChild); }
  void SetObjAsChild(Object& object) { object.SetParent(Owner()); }

  ObjectEvent& objectAddedEvent;
};

}  // namespace game
