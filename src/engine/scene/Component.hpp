#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <vector>

#include "core/Subscription.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Services.hpp"

namespace engine {

class Element;
class Object;
class SceneTree;

// One piece of an object's behaviour. Its subscriptions and routines end when it is destroyed.
class Component : public Referable {
 public:
  explicit Component(Object& owner);
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& Owner() const { return owner; }
  SceneTree& Tree() const { return tree; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);

  // Created, enabled and on an object that is shown.
  bool IsActive() const { return active; }

  // Every frame asks this of every component, and a dynamic_cast would be the dearest part of that.
  virtual Element* AsElement() { return nullptr; }

  // Ends the component at once. Its memory stays until the end of the frame, so a caller higher up the stack
  // is never left holding a dangling reference.
  void Destroy();

  // Calls `handler` on every raise of `event`. The handler is a function or one of this component's methods,
  // and takes either the event's argument or nothing.
  template <class Event, class Handler>
  core::Subscription& Listen(Event& event, Handler handler) {
    return subscriptions.emplace_back(event.Subscribe(Bound(std::move(handler))));
  }

  // Calls `handler` with the variable's value now and on every change.
  template <class Variable, class Handler>
  void Watch(Variable& variable, Handler handler) {
    Listen(variable.changed, handler);
    Bound(std::move(handler))(variable.Value());
  }

 protected:
  // The life of a component, in order. OnCreate comes once its whole scene or template is built, shown or
  // not; OnStart comes once, in the first frame in which it is active; Update comes every frame after that.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void Update() { updates = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // What happens to the app; heard by active components.
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnAppPaused(bool /*appPaused*/) {}
  virtual void OnAppQuit() {}

  // Lower numbers are created, started and updated first; equal ones in the order in which they were added.
  virtual int ExecutionOrder() const { return 0; }

  template <class T>
  T& Service() const {
    return AllServices().Get<T>();
  }
  const Clock& Time() const;

  RoutineHandle StartRoutine(Routine routine);

  // Stops the routine that `handle` names, if any, and makes it name the new one.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();

 private:
  friend class Object;
  friend class SceneTree;

  template <class Self, class Result, class... Args>
  auto Bound(Result (Self::*method)(Args...)) {
    return Bound([self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
  }

  template <class Function>
  static auto Bound(Function function) {
    return [function = std::move(function)](auto&&... args) mutable { CallHandler(function, args...); };
  }

  template <class Function, class... Args>
  static void CallHandler(Function& function, Args&... args) {
    if constexpr (std::invocable<Function&, Args&...>) {
      function(args...);
    } else {
      function();
    }
  }

  const Services& AllServices() const;
  void RefreshActive();

  Object& owner;
  SceneTree& tree;
  std::list<core::Subscription> subscriptions;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool created = false;
  bool active = false;
  bool started = false;
  bool ending = false;
  bool updates = true;  // Cleared by the first call of an Update that nobody overrode.
};

}  // namespace engine
