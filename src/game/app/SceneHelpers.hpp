#pragma once

#include "engine/scene/SceneTree.hpp"
#include "engine/services/Device.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// Keeps its object alive across scene loads. A copy that comes with a later load removes itself.
class Singleton final : public engine::Component {
 public:
  using Component::Component;

  static Singleton* Instance() { return instance; }

 private:
  int ExecutionOrder() const override { return start_order::singleton; }

  void OnCreate() override {
    if (instance) {
      Owner().Destroy();
    } else {
      instance = this;
      Tree().KeepAcrossScenes(Owner());
    }
  }

  static inline engine::Ref<Singleton> instance;
};

// Lets a button or an animation remove its own object.
class ObjectDestroy final : public engine::Component {
 public:
  using Component::Component;

  void DestroyObject() { Owner().Destroy(); }
};

// Lets a button open a web address.
class OpenLink final : public engine::Component {
 public:
  using Component::Component;

  std::string url = "https://example.com";

  void OpenURL() { Service<engine::Device>().OpenUrl(url); }
};

}  // namespace game
