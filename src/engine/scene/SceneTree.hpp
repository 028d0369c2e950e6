#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Object.hpp"

namespace engine {

// Holds the loaded scene and the objects that outlast it, and takes their components through their lives.
class SceneTree {
 public:
  using SceneBuilder = std::function<void(Object& root)>;

  explicit SceneTree(const Services& services);
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;
  ~SceneTree();

  const Services& services;
  Clock clock;

  // The loaded scene, and the whole tree with the lasting objects. Both are as large as the screen.
  Object& Root() { return *sceneRoot; }
  Object& Top() { return top; }
  void SetScreenSize(Vec2 size) { top.placement.size = size; }

  void SetScene(int index, SceneBuilder builder) { scenes[index] = std::move(builder); }
  int ActiveScene() const { return activeScene; }

  // Replaces the loaded scene at the end of the frame.
  void LoadScene(int index) { nextScene = index; }
  void KeepAcrossScenes(Object& object) { object.SetParent(top); }

  // Holds back OnCreate of the components that `build` adds until it returns, so that they can be set up and
  // can find one another.
  void Build(const std::function<void()>& build);

  // A frame is Step, then Settle: the safe point at which scenes change and the destroyed are freed.
  void Step(float realSeconds);
  void Settle();

  void NotifyFocusChanged(bool focused);
  void NotifyAppPaused(bool appPaused);
  void NotifyAppQuit();

  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

 private:
  friend class Component;
  friend class Object;
  using ComponentList = std::vector<Ref<Component>>;

  static void End(std::vector<Component*> components);
  static ComponentList TakeInExecutionOrder(ComponentList& waiting);
  void CreateWaiting();
  void StartWaiting();
  void ReplaceScene(int index);
  void FreeDestroyed();
  void NotifyActive(const std::function<void(Component&)>& notify);

  Object top;
  Object* sceneRoot;
  Scheduler scheduler{clock};
  std::map<int, SceneBuilder> scenes;
  int activeScene = -1;
  std::optional<int> nextScene;
  int buildDepth = 0;
  bool quitRequested = false;

  ComponentList uncreated;
  ComponentList unstarted;
  ComponentList updating;
  std::vector<std::unique_ptr<Object>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace engine
