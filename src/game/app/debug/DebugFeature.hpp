#pragma once

#include "engine/scene/SceneTree.hpp"
#include "engine/ui/Control.hpp"
#include "game/app/debug/GameInputActions.hpp"

namespace game {

// A development aid that one function key switches on and off.
class DebugFeature : public engine::Component {
 public:
  using Component::Component;

  bool readInput = true;
  engine::Toggle* toggleUI = nullptr;

  std::string_view Key() { return BindInput().Key(); }
  bool IsToggled() const { return toggled; }
  virtual void Toggle();

 protected:
  virtual engine::KeyAction& BindInput() = 0;
  virtual void EnableDebugFeature() = 0;
  virtual void DisableDebugFeature() = 0;

  // The features outlast the scenes that they work on.
  virtual void OnSceneReplaced() {}

  engine::KeyAction& DebugAction(std::string_view name) { return input.Find("Debug", name); }
  void SetToggled(bool value);

  // Locks every feature but the menu.
  static inline bool debugDisabled = false;

 private:
  void OnCreate() override;
  void OnEnable() override { toggleInput->SetEnabled(readInput); }
  void OnDisable() override { toggleInput->SetEnabled(false); }
  void Update() override;
  void UpdateDebugCanvas();

  GameInputActions input{Service<engine::Input>()};
  engine::KeyAction* toggleInput = nullptr;
  engine::Ref<engine::Object> scene;
  bool toggled = false;
};

}  // namespace game
