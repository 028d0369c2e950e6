#include "game/save/SaveLoadManager.hpp"

#include <algorithm>
#include <functional>

#include "game/chairman/UpgradeRules.hpp"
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

// One stage of a saved game: its name in messages, its file, and the manager's link to it.
struct StageKind {
  std::string_view name;
  std::string_view fileName;
  SaveStage* (*stageOf)(const SaveLoadManager& manager);
  void (*find)(SaveLoadManager& manager, const Object& scene);  // Fills an empty link from the scene.
};

template <class Kind, auto link>
constexpr StageKind StageOf(std::string_view name) {
  return {
      name, Kind::saveFileName, [](const SaveLoadManager& manager) -> SaveStage* { return manager.*link; },
      [](SaveLoadManager& manager, const Object& scene) {
        if (const std::vector<Kind*> found = scene.GetAllBelow<Kind>(); !(manager.*link) && !found.empty()) {
          manager.*link = found.front();
        }
      }};
}

// In the order in which they save and load: regions come after what is built in them, so that they show it as
// they load.
constexpr std::array stageKinds{
    StageOf<AtomSaveLoadManager, &SaveLoadManager::atomManager>("atom"),
    StageOf<RuntimeSaveLoadManager, &SaveLoadManager::runtimeManager>("runtime"),
    StageOf<MapSaveLoadManager, &SaveLoadManager::mapManager>("map"),
    StageOf<UpgradeSaveLoadManager, &SaveLoadManager::upgradeManager>("upgrade"),
};

}  // namespace

void SaveLoadManager::FindStages() {
  for (const StageKind& kind : stageKinds) {
    kind.find(*this, Tree().Root());
  }
}

void SaveLoadManager::LoadAll() {
  for (const std::string& file : RunStages(&SaveStage::LoadAll)) {
    core::LogWarning("[SaveLoadManager] Going on without {}", file);
  }
  KeepUpgradesActing();
  const int counted = labCount.Value();
  if (auto* built = dynamic_cast<RuntimeSaveLoadManager*>(runtimeManager.Get())) {
    built->HoldLimits();
  }
  CountLaboratories(counted);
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
  return std::ranges::all_of(stageKinds, [&folder](const StageKind& kind) {
    std::error_code unreadable;
    return std::filesystem::exists(folder.path / kind.fileName, unreadable);
  });
}

void SaveLoadManager::ClearAllSavedData() {
  const auto remove = [this](std::string_view file) {
    return std::filesystem::remove(Service<engine::DataFolder>().path / file);
  };
  auto cleared = std::ranges::count_if(stageKinds, remove, &StageKind::fileName);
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
// not there, and so unable to build one. The price of the next one follows from the count, whatever the file
// said of it.
void SaveLoadManager::CountLaboratories(int counted) {
  const int standing = static_cast<int>(GameManager::GetAllLabs().size());
  if (counted != standing) {
    core::LogWarning("[SaveLoadManager] The save counts {} laboratories but holds {}.", counted, standing);
  }
  ChangeLabCount(shared, standing - labCount.Value());
}

// A slot remembers on its own that it was bought, but the purchase acts through variables of the other file:
// where that file lost one, the purchase sets it again, since it could never be bought a second time.
void SaveLoadManager::KeepUpgradesActing() {
  const auto* slots = dynamic_cast<const UpgradeSaveLoadManager*>(upgradeManager.Get());
  if (atomManager == nullptr || slots == nullptr) {
    return;
  }
  const auto lost = [this](const engine::AnyVariable& variable) { return !atomManager->Restored(variable); };
  for (const UpgradeSlotUI* slot : slots->EnumerateSlots()) {
    if (slot->Held().obtained) {
      ApplyUpgradeEffects(shared, slot->Held(), lost);
    }
  }
}

std::vector<std::string> SaveLoadManager::RunStages(bool (SaveStage::*operation)()) {
  std::vector<std::string> failed;
  for (const StageKind& kind : stageKinds) {
    SaveStage* stage = kind.stageOf(*this);
    if (stage != nullptr && !RunSafely(kind.name, std::bind_front(operation, stage))) {
      failed.push_back(stage->path.string());
    }
  }
  return failed;
}

}  // namespace game
