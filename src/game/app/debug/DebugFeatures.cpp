/*
 * Holds the longer parts of the debug features: the menu's lock, hiding the interface and
 * silencing music. DebugHideUI remembers the roots it switched off, and DebugDisableMusic collects
 * its sources anew for each scene.
 */
#include "game/app/debug/DebugFeatures.hpp"

#include <utility>

#include "game/sound/GameMusicManager.hpp"

namespace game {

void DebugMenuManager::OnStart() {
  canvasGroup = Owner().Get<engine::CanvasGroup>();
  // Starts hidden, which also applies the lock from the outset if disableDebugIfHidden is set.
  DisableDebugFeature();
}

void DebugMenuManager::EnableDebugFeature() {
  canvasGroup->alpha = 1;
  debugDisabled = false;
}

void DebugMenuManager::DisableDebugFeature() {
  canvasGroup->alpha = 0;
  debugDisabled = disableDebugIfHidden;
}

void DebugHideUI::DisableDebugFeature() {
  // Taking the list leaves it empty for the next hiding; roots destroyed meanwhile are null and
  // skipped.
  for (Object* root : std::exchange(UIRootObjs, {})) {
    if (root != nullptr) {
      root->SetActive(true);
    }
  }
}

// A screen that is closed is left out, or it would open with the others' return.
void DebugHideUI::DisableUIRecursively(Object& object) {
  if (!IsUIRoot(object)) {
    for (const auto& child : object.Children()) {
      DisableUIRecursively(*child);
    }
  } else if (object.IsActive()) {
    object.SetActive(false);
    UIRootObjs.emplace_back(&object);
  }
}

bool DebugHideUI::IsUIRoot(const Object& object) const {
  return IsInUILayer(object) && (object.Parent() == nullptr || !IsInUILayer(*object.Parent()));
}

bool DebugHideUI::IsInUILayer(const Object& object) const {
  constexpr unsigned maskBits = 32;
  const auto* canvas = object.GetAbove<engine::Canvas>();
  const auto layer = static_cast<unsigned>(canvas != nullptr ? canvas->sortingOrder : 0);
  // The sorting order picks a bit modulo 32, so orders 5 and 37 both test bit 5.
  return ((UILayers >> (layer % maskBits)) & 1U) != 0;
}

void DebugDisableMusic::OnSceneReplaced() {
  musicSources.clear();
  for (const GameMusicManager* music : Tree().Root().GetAllBelow<GameMusicManager>()) {
    musicSources.emplace_back(music->Owner().Get<engine::AudioSource>());
  }
  // The new scene's sources have not been switched yet, so a mute in force is applied again.
  if (IsToggled()) {
    EnableDebugFeature();
  }
}

void DebugDisableMusic::SwitchSources(bool on) {
  for (engine::AudioSource* source : musicSources) {
    if (source != nullptr) {
      source->SetEnabled(on);
    }
  }
}

}  // namespace game
