#pragma once

#include "engine/scene/SceneTree.hpp"
#include "game/save/SaveLoadManager.hpp"
#include "game/state/GameComponent.hpp"
#include "game/state/SceneIndex.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// The page that ends the tutorial; its object is the dialog. A new game is offered here only when it would
// replace no saved one, since it is the menu that warns of that.
class TutorialFarewell final : public GameComponent {
 public:
  TutorialFarewell(Object& owner, Object& newGameButton)
      : GameComponent(owner), newGameButton(newGameButton) {}

  void StartNewGame() { Tree().LoadScene(scene_index::gameplay); }

 private:
  void OnEnable() override {
    newGameButton.SetActive(!SaveLoadManager::HasSavedData(Service<engine::DataFolder>()));
    pauseHold.Take();
  }

  Object& newGameButton;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
