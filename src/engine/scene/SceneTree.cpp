/*
 * Runs the frames of the tree and carries components from creation through start and updates to
 * their end. New components wait in `uncreated`, those woken for the first time in `unstarted`,
 * and started ones move to `updating`. The lists hold Refs, so an entry destroyed while waiting
 * reads as null and is passed over. Destroyed things are parked until Settle frees them.
 */
#include "engine/scene/SceneTree.hpp"

#include <algorithm>

namespace engine {

SceneTree::SceneTree(const Services& services)
    : services(services), top(*this, "Screen", {}), sceneRoot(&top.AddChild("Scene", place::Fill())) {}

SceneTree::~SceneTree() {
  // Ended by hand while the scheduler and the lists still exist, since the components' last calls
  // may use them.
  top.Destroy();
  FreeDestroyed();
}

void SceneTree::Build(const std::function<void()>& build) {
  ++buildDepth;
  core::Subscription building([this] { --buildDepth; });
  build();
  building.End();
  // Only the outermost build creates: a template instantiated in a scene's builder takes the depth
  // from 1 to 2 and back, and its components wait for 0.
  if (buildDepth == 0) {
    CreateWaiting();
  }
}

void SceneTree::Step(float realSeconds) {
  clock.Advance(realSeconds);
  StartWaiting();
  // Components woken during this loop go to `unstarted`, not to this list, so their first Update
  // comes in the next Step.
  for (Component* component : updating) {
    if (component != nullptr && component->active) {
      component->Update();
    }
  }
  std::erase_if(updating,
                [](const Component* component) { return component == nullptr || !component->updates; });
  scheduler.ResumeDue();
}

void SceneTree::Settle() {
  if (nextScene) {
    // The request is cleared before the builder runs, so a LoadScene made while building is kept
    // for the next Settle.
    ReplaceScene(*std::exchange(nextScene, std::nullopt));
  }
  StartWaiting();
  FreeDestroyed();
}

void SceneTree::NotifyFocusChanged(bool focused) {
  NotifyActive([focused](Component& component) { component.OnFocusChanged(focused); });
}

void SceneTree::NotifyAppPaused(bool appPaused) {
  NotifyActive([appPaused](Component& component) { component.OnAppPaused(appPaused); });
}

void SceneTree::NotifyAppQuit() {
  NotifyActive([](Component& component) { component.OnAppQuit(); });
}

// All of them go deaf first and stay reachable to the last, so the order among them does not matter.
void SceneTree::End(std::vector<Component*> components) {
  // Those already ending are left out, so OnDestroy cannot come twice when one component's end
  // sets off another's.
  std::erase_if(components, [](const Component* component) { return component->ending; });
  for (Component* component : components) {
    component->ending = true;
    component->subscriptions.clear();
    component->StopAllRoutines();
  }
  for (Component* component : components) {
    // With `ending` set this can only switch off, so an active component gets OnDisable before
    // OnDestroy.
    component->RefreshActive();
    if (component->created) {
      component->OnDestroy();
    }
  }
  for (Component* component : components) {
    component->MarkDestroyed();
  }
}

SceneTree::ComponentList SceneTree::TakeInExecutionOrder(ComponentList& waiting) {
  ComponentList taken = std::exchange(waiting, {});
  std::erase(taken, nullptr);
  std::ranges::stable_sort(taken, {}, [](const Component* component) { return component->ExecutionOrder(); });
  return taken;
}

void SceneTree::CreateWaiting() {
  for (const Ref<Component>& component : TakeInExecutionOrder(uncreated)) {
    if (component) {
      component->created = true;
      component->OnCreate();
    }
    // Asked again, because OnCreate may have destroyed its own component.
    if (component) {
      component->RefreshActive();
    }
  }
}

void SceneTree::StartWaiting() {
  // An OnStart may wake further components; they land in the emptied list and start in the next
  // round.
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : TakeInExecutionOrder(unstarted)) {
      if (component && component->active && !component->started) {
        component->started = true;
        updating.push_back(component);
        component->OnStart();
      }
    }
    // Sorting is stable, so a newcomer goes after its equals: orders 0, 5 and a new 0 become 0, 0,
    // 5, with the new one second.
    updating = TakeInExecutionOrder(updating);
  }
}

void SceneTree::ReplaceScene(int index) {
  // An index with no builder throws here, before the old scene is touched.
  const SceneBuilder& builder = scenes.at(index);
  sceneRoot->Destroy();
  FreeDestroyed();
  sceneRoot = &top.AddChild("Scene", place::Fill());
  // The lasting objects stay after the scene: they are drawn over it, and are the last to hear of a quit.
  std::ranges::rotate(top.children, top.children.end() - 1);
  activeScene = index;
  Build([&] { builder(*sceneRoot); });
}

void SceneTree::FreeDestroyed() {
  // Routines go first, as destroying one destroys its locals, which may still refer to the
  // components and objects freed below.
  scheduler.ForgetEnded();
  deadComponents.clear();
  deadObjects.clear();
}

void SceneTree::NotifyActive(const std::function<void(Component&)>& notify) {
  // The list is a copy, so a handler may change the tree; activity is checked only as each
  // component's turn comes.
  for (Component* component : top.AllComponents()) {
    if (component->active) {
      notify(*component);
    }
  }
}

}  // namespace engine
