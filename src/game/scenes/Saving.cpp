#include "game/scenes/Saving.hpp"

#include "game/save/MapSaveLoadManager.hpp"
#include "game/save/RuntimeSaveLoadManager.hpp"

namespace game {

SaveLoadManager& BuildSaving(Object& parent) {
  Object& saving = parent.AddChild("Saving");
  saving.Add<AtomSaveLoadManager>();
  saving.Add<RuntimeSaveLoadManager>();
  saving.Add<MapSaveLoadManager>();
  auto& manager = saving.Add<SaveLoadManager>();
  manager.FindStages();
  return manager;
}

}  // namespace game
