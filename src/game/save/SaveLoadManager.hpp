#pragma once

#include "game/save/AtomSaveLoadManager.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// Starts its scene as a new game or as the saved one, and saves whenever the player leaves. A stage that
// fails never stops the others.
class SaveLoadManager final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Only the first is required.
  Ref<AtomSaveLoadManager> atomManager;
  Ref<SaveStage> runtimeManager;
  Ref<SaveStage> mapManager;
  Ref<SaveStage> upgradeManager;

  // A practice game is never saved, and neither is one whose creation screen still stands.
  bool isPractice = false;
  Ref<Object> creationScreen;

  // Fills each empty stage link with the first stage of its kind in the scene.
  void FindStages();

  void LoadAll();
  void SaveAll();
  bool IsGameInProgress() const;

  void SaveAndQuit();
  void QuitGame();

  // Whether all four files exist, whatever they hold.
  static bool HasSavedData(const engine::DataFolder& folder);

  // Throws when a file cannot be deleted.
  void ClearAllSavedData();

  // What `action` returns, or false when it throws.
  static bool RunSafely(std::string_view stage, const std::function<bool()>& action);

 private:
  int ExecutionOrder() const override { return start_order::resetOrLoad; }
  void OnStart() override;
  void OnAppPaused(bool appPaused) override;
  void OnAppQuit() override { SaveGameInProgress(); }

  void SaveGameInProgress();
  void KeepUpgradesActing();
  // `counted` is the number that the saved variables gave.
  void CountLaboratories(int counted);

  // The files of the stages that did not go through.
  std::vector<std::string> RunStages(bool (SaveStage::*operation)());

  BoolVariable& shouldLoadData = shared.shouldLoadGame;
  IntVariable& labCount = shared.labCount;
};

}  // namespace game
