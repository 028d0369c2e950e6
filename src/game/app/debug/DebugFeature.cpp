/*
 * Keeps a debug feature's state, its effect and its on-screen toggle in step by sending each
 * change through SetToggled.
 */
#include "game/app/debug/DebugFeature.hpp"

namespace game {

void DebugFeature::Toggle() {
  if (!debugDisabled) {
    SetToggled(!toggled);
  }
}

void DebugFeature::SetToggled(bool value) {
  toggled = value;
  toggled ? EnableDebugFeature() : DisableDebugFeature();
  UpdateDebugCanvas();
}

void DebugFeature::OnCreate() {
  toggleInput = &BindInput();
  Listen(toggleInput->performed, &DebugFeature::Toggle);
}

void DebugFeature::Update() {
  // The reference starts out null, so OnSceneReplaced also runs on the first update.
  if (!scene) {
    scene = &Tree().Root();
    OnSceneReplaced();
  }
}

void DebugFeature::UpdateDebugCanvas() {
  if (toggleUI != nullptr) {
    toggleUI->SetOn(toggled);
  }
}

}  // namespace game
