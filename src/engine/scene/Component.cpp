/*
 * Switches a component on and off, ends it, and hands its routines to the tree's scheduler.
 * RefreshActive compares what the component should be with what it last was, so OnEnable and
 * OnDisable come only on a change. A routine's handle is shared with the scheduler, so stopping it
 * here ends it there.
 */
#include "engine/scene/Component.hpp"

#include "engine/scene/SceneTree.hpp"

namespace engine {

Component::Component(Object& owner) : owner(owner), tree(owner.Tree()) {}

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshActive();
}

void Component::Destroy() {
  if (!ending) {
    SceneTree::End({this});
    tree.deadComponents.push_back(owner.Release(*this));
  }
}

const Clock& Component::Time() const {
  return tree.clock;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineHandle handle;
  RestartRoutine(handle, std::move(routine));
  return handle;
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  if (ending) {
    return;
  }
  // Listed before its first step runs, since that step may already stop all routines or destroy us.
  handle = RoutineHandle::New();
  // Handles of ended routines are dropped here, so that restarts do not pile them up.
  std::erase_if(routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  routines.push_back(handle);
  tree.scheduler.Start(std::move(routine), handle);
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : routines) {
    routine.Stop();
  }
}

const Services& Component::AllServices() const {
  return tree.services;
}

void Component::RefreshActive() {
  const bool shouldBeActive = created && enabled && !ending && owner.IsShown();
  if (shouldBeActive == active) {
    return;
  }
  active = shouldBeActive;
  // Switched off and on again before its start, a component is listed twice; StartWaiting skips
  // the second entry.
  if (active && !started) {
    tree.unstarted.emplace_back(this);
  }
  active ? OnEnable() : OnDisable();
}

}  // namespace engine
