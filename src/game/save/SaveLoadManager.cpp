#include "game/save/SaveLoadManager.hpp"

#include <algorithm>
#include <functional>

#include "game/save/MapSaveLoadManager.hpp"
#include "game/save/RuntimeSaveLoadManager.hpp"
#include "game/save/UpgradeSaveLoadManager.hpp"
#include "game/save/fields/FieldSaveLoadManager.hpp"
#include "game/state/SceneIndex.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "game/world/TimedEffect.hpp"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> stageFiles{
    AtomSaveLoadManager::saveFileName, MapSaveLoadManager::saveFileName, RuntimeSaveLoadManager::saveFileName,
    UpgradeSaveLoadManager::saveFileName};

template <class Kind, class Link>
void FillIfEmpty(Ref<Link>& link, const Object& scene) {
  if (const std::vector<Kind*> found = scene.GetAllBelow<Kind>(); !link && !found.empty()) {
    link = found.front();
  }
}

}  // namespace

void SaveLoadManager::FindStages() {
  FillIfEmpty<AtomSaveLoadManager>(atomManager, Tree().Root());
  FillIfEmpty<RuntimeSaveLoadManager>(runtimeManager, Tree().Root());
  FillIfEmpty<MapSaveLoadManager>(mapManager, Tree().Root());
  FillIfEmpty<UpgradeSaveLoadManager>(upgradeManager, Tree().Root());
}

void SaveLoadManager::LoadAll() {
  for (const std::string& file : RunStages(&SaveStage::LoadAll)) {
    core::LogWarning("[SaveLoadManager] Going on without {}", file);
  }
  CountLaboratories();
  core::LogInfo("GeneralSaveLoadManager: All subsystems have been loaded.");
}

void SaveLoadManager::SaveAll() {
  if (isPractice || creationScreen) {
    return;
  }
  const TimedEffectsLifted lifted;
  if (RunStages(&SaveStage::SaveAll).empty()) {
    core::LogInfo("GeneralSaveLoadManager: All subsystems have been saved.");
  }
}

bool SaveLoadManager::IsGameInProgress() const {
  return std::ranges::any_of(Tree().Top().GetAllBelow<GameManager>(), &GameManager::IsActive);
}

void SaveLoadManager::SaveAndQuit() {
  SaveAll();
  QuitGame();
}

void SaveLoadManager::QuitGame() {
  Tree().LoadScene(scene_index::mainMenu);
}

bool SaveLoadManager::HasSavedData(const engine::DataFolder& folder) {
  return std::ranges::all_of(stageFiles, [&folder](std::string_view file) {
    std::error_code unreadable;
    return std::filesystem::exists(folder.path / file, unreadable);
  });
}

void SaveLoadManager::ClearAllSavedData() {
  const auto remove = [this](std::string_view file) {
    return std::filesystem::remove(Service<engine::DataFolder>().path / file);
  };
  auto cleared = std::ranges::count_if(stageFiles, remove);
  cleared += remove(FieldSaveLoadManager::saveFileName) ? 1 : 0;
  atomManager->ResetAll();
  core::LogInfo("[SaveLoadManager] Cleared {} save file(s).", cleared);
}

bool SaveLoadManager::RunSafely(std::string_view stage, const std::function<bool()>& action) {
  try {
    return action();
  } catch (const std::exception& failure) {
    core::LogError("[SaveLoadManager] '{}' stage failed: {}", stage, failure.what());
    return false;
  }
}

void SaveLoadManager::OnStart() {
  // The menu has a save manager too, but no game to load into.
  if (shouldLoadData.Value() && IsGameInProgress()) {
    atomManager->ResetTransient();
    LoadAll();
  } else {
    atomManager->ResetAll();
  }
}

void SaveLoadManager::OnAppPaused(bool appPaused) {
  if (appPaused) {
    SaveGameInProgress();
  }
}

void SaveLoadManager::SaveGameInProgress() {
  if (IsGameInProgress()) {
    SaveAll();
  }
}

// Files from different saves, or a lost entry, must not leave the player counted for a laboratory that is
// not there, and so unable to build one.
void SaveLoadManager::CountLaboratories() {
  const int standing = static_cast<int>(GameManager::GetAllLabs().size());
  if (labCount.Value() != standing) {
    core::LogWarning("[SaveLoadManager] The save counts {} laboratories but holds {}.", labCount.Value(),
                     standing);
    labCount.Set(0);
    ChangeLabCount(shared, standing);
  }
}

// Regions come after what is built in them, so that they show it as they load.
std::vector<std::string> SaveLoadManager::RunStages(bool (SaveStage::*operation)()) {
  const std::array<std::pair<std::string_view, SaveStage*>, 4> stages{
      {{"atom", atomManager}, {"runtime", runtimeManager}, {"map", mapManager}, {"upgrade", upgradeManager}}};
  std::vector<std::string> failed;
  for (const auto& [name, stage] : stages) {
    if (stage != nullptr && !RunSafely(name, std::bind_front(operation, stage))) {
      failed.push_back(stage->path.string());
    }
  }
  return failed;
}

}  // namespace game
