/*
 * Decides which scene each menu button leads to. shouldLoadGame is set before LoadScene because it
 * is what tells continuing from starting afresh: both load the gameplay scene. Play may stop first
 * at a panel, whose buttons then call back into this class.
 */
#include "game/app/MainMenuManager.hpp"

#include "core/Log.hpp"
#include "engine/services/Settings.hpp"
#include "game/state/Navigation.hpp"
#include "game/state/SceneIndex.hpp"
#include "game/world/GameManager.hpp"

namespace game {

void MainMenuManager::OnContinueButtonPressed() {
  shouldLoadGame.Set(true);
  Tree().LoadScene(scene_index::gameplay);
}

void MainMenuManager::OnPlayButtonPressed() {
  // The saved game is checked first, so a player with a save sees the warning even if the started
  // setting is not 1.
  if (HasSavedGame()) {
    view.warningPanel.SetActive(true);
  } else if (Service<engine::Settings>().GetInt(GameManager::hasStartedGameSetting) != 1) {
    view.tutorialSuggestion.SetActive(true);
  } else {
    StartNewGame();
  }
}

void MainMenuManager::OnWarningConfirmButtonPressed() {
  try {
    // If deletion throws, StartNewGame is skipped and the player stays in the menu.
    saveLoadManager.ClearAllSavedData();
    StartNewGame();
  } catch (const std::filesystem::filesystem_error& failure) {
    core::LogError("[MainMenuManager] Could not delete {}: {}", failure.path1().string(),
                   failure.code().message());
  }
}

void MainMenuManager::OnPlayTutorialButtonPressed() {
  shouldLoadGame.Set(false);
  Tree().LoadScene(scene_index::tutorial);
}

void MainMenuManager::OnStart() {
  navigationRoute.Set(navigation::mainMenu);
  RefreshContinueButton();
  playMainMenuMusic.Raise();
}

void MainMenuManager::StartNewGame() {
  shouldLoadGame.Set(false);
  Tree().LoadScene(scene_index::gameplay);
}

}  // namespace game
