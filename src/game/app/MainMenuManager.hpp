/*
 * Declares the main menu's button handlers and the objects they work on. A press either opens a
 * panel from the view or sets shouldLoadGame and changes scene. Whether a save exists is asked of
 * the data folder each time, not remembered, so the continue button is right only as of its last
 * refresh.
 */
#pragma once

#include "engine/ui/Control.hpp"
#include "game/save/SaveLoadManager.hpp"

namespace game {

// Turns the buttons of the main menu into scenes.
class MainMenuManager final : public GameComponent {
 public:
  // The references are not owned, so the panels and the button must outlive the manager.
  struct View {
    Object& warningPanel;
    Object& tutorialSuggestion;
    engine::Button& continueButton;
  };

  MainMenuManager(Object& owner, SaveLoadManager& saveLoadManager, const View& view)
      : GameComponent(owner), saveLoadManager(saveLoadManager), view(view) {}

  void OnContinueButtonPressed();
  void OnPlayButtonPressed();
  void OnTutorialSuggestionConfirmPressed() { StartNewGame(); }
  void OnWarningConfirmButtonPressed();
  // The cancel handler does not hide the warning panel itself; it only brings the continue button
  // up to date.
  void OnWarningCancelButtonPressed() { RefreshContinueButton(); }
  void OnPlayTutorialButtonPressed();
  void OnQuitButtonPressed() { Tree().RequestQuit(); }

 private:
  void OnStart() override;

  bool HasSavedGame() const { return SaveLoadManager::HasSavedData(Service<engine::DataFolder>()); }
  void RefreshContinueButton() { view.continueButton.SetInteractable(HasSavedGame()); }
  void StartNewGame();

  BoolVariable& shouldLoadGame = shared.shouldLoadGame;
  StringVariable& navigationRoute = shared.navigationRoute;
  VoidEvent& playMainMenuMusic = shared.playMainMenuMusic;

  SaveLoadManager& saveLoadManager;
  View view;
};

// Marks the panel that offers the tutorial to a newcomer.
class TutorialSuggestion final : public engine::Component {
 public:
  using Component::Component;
};

}  // namespace game
