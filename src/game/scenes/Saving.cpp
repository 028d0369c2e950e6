/*
 * Gathers the save stages and their manager on one child object; FindStages runs last, when the
 * four stages are already in place to be found.
 */
#include "game/scenes/Saving.hpp"

#include "game/save/MapSaveLoadManager.hpp"
#include "game/save/RuntimeSaveLoadManager.hpp"
#include "game/save/UpgradeSaveLoadManager.hpp"

namespace game {

SaveLoadManager& BuildSaving(Object& parent) {
  Object& saving = parent.AddChild("Saving");
  saving.Add<AtomSaveLoadManager>();
  saving.Add<RuntimeSaveLoadManager>();
  saving.Add<MapSaveLoadManager>();
  saving.Add<UpgradeSaveLoadManager>();
  auto& manager = saving.Add<SaveLoadManager>();
  manager.FindStages();
  return manager;
}

}  // namespace game
