/*
 * Writes each saveable object in the scene as one text entry, and on load instantiates the prefab
 * that the entry's header names and lets the new object read that text. Both directions sort by
 * PrefabOrder, so a route is read after the laboratories. LoadAll leaves what it built in
 * `rebuilt`, and HoldLimits later walks that list, takes down the excess and empties it.
 */
#include "game/save/RuntimeSaveLoadManager.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "core/Log.hpp"
#include "game/world/LocalLaboratory.hpp"
#include "game/world/Region.hpp"
#include "game/world/Route.hpp"

namespace game {
namespace {

struct PrefabKind {
  std::string_view type;
  engine::Template RuntimeSaveLoadManager::*prefab;
};

// Routes come last, since each needs its laboratory.
constexpr std::array PrefabOrder{
    PrefabKind{Laboratory::prefabType, &RuntimeSaveLoadManager::laboratoryPrefab},
    PrefabKind{LocalLaboratory::prefabType, &RuntimeSaveLoadManager::localLaboratoryPrefab},
    PrefabKind{Route::prefabType, &RuntimeSaveLoadManager::routePrefab},
};

// Reads the header from a stream of its own, so OnLoad can later read the same text from its
// start.
std::string TypeOf(const SaveEntry& entry) {
  std::istringstream reader(entry.data);
  return RuntimeSaveableHelper::Read<RuntimeSaveableHelper::Header>(reader).prefabType;
}

// Past the end of PrefabOrder for an unknown type.
const PrefabKind* KindOf(const SaveEntry& entry) {
  return std::ranges::find(PrefabOrder, TypeOf(entry), &PrefabKind::type);
}

// A region earns its local laboratory by being secured; one that lost a little control since stays listed.
bool EarnedBy(const Region& region) {
  return region.IsListedAsSecured() || region.IsControlled();
}

}  // namespace

RuntimeSaveLoadManager::RuntimeSaveLoadManager(Object& owner)
    : SaveStage(owner, saveFileName),
      laboratoryPrefab(Laboratory::Prefab),
      localLaboratoryPrefab(LocalLaboratory::Prefab),
      routePrefab(Route::Prefab) {}

bool RuntimeSaveLoadManager::SaveAll() {
  SaveData data;
  for (const IRuntimeSaveable* saveable : Tree().Top().GetAllBelow<IRuntimeSaveable>()) {
    std::ostringstream writer;
    saveable->OnSave(writer);
    data.entries.push_back({writer.str()});
  }
  // The sort keys are pointers into PrefabOrder, so comparing them compares rows, and an unknown
  // type, which gives the end pointer, sorts last. Being stable, the sort keeps the scene's order
  // within a kind.
  std::ranges::stable_sort(data.entries, {}, KindOf);
  if (!Write(data)) {
    return false;
  }
  core::LogInfo("Runtime save written to {}", path.string());
  return true;
}

bool RuntimeSaveLoadManager::LoadAll() {
  if (!FileExists()) {
    core::LogWarning("Save file not found at {}", path.string());
    return false;
  }
  rebuilt.clear();
  const auto entries = SaveIO::ReadEach<SaveEntry>(path, "entries");
  if (!entries) {
    core::LogWarning("[RuntimeSaveLoadManager] Save file could not be parsed; skipping runtime load.");
    return false;
  }
  // Entries are named in messages by their place in the file, counted from 1.
  std::vector<std::size_t> order;
  for (std::size_t place = 1; place <= entries->size(); ++place) {
    if ((*entries)[place - 1]) {
      order.push_back(place);
    }
  }
  // Sorts places rather than entries, so that messages still match the file. With a route, an
  // unreadable entry and a laboratory, `order` goes from 1, 3 to 3, 1: the laboratory is built
  // first, and the route is still called entry 1.
  std::ranges::stable_sort(order, {},
                           [&entries](std::size_t place) { return KindOf(*(*entries)[place - 1]); });
  for (const std::size_t place : order) {
    Rebuild(*(*entries)[place - 1], place);
  }
  core::LogInfo("Runtime load complete");
  return true;
}

void RuntimeSaveLoadManager::Rebuild(const SaveEntry& entry, std::size_t place) {
  const PrefabKind* kind = KindOf(entry);
  // The end test must come first, since the second test reads the row that `kind` points to.
  if (kind == PrefabOrder.end() || !(this->*kind->prefab)) {
    core::LogError("Unknown prefab type '{}' ({}, entry {})", TypeOf(entry), path.string(), place);
    return;
  }
  Object& copy = Tree().Root().Instantiate(this->*kind->prefab);
  auto* saveable = copy.Get<IRuntimeSaveable>();
  if (saveable == nullptr) {
    core::LogError("Instantiated prefab {} does not implement RuntimeSaveable ({}, entry {})", copy.name,
                   path.string(), place);
    return;
  }
  try {
    std::istringstream reader(entry.data);
    saveable->OnLoad(reader);
    // Reached only when OnLoad has not thrown, so HoldLimits never meets a copy that is destroyed
    // below.
    rebuilt.push_back({&copy, place});
  } catch (const core::Error& failure) {
    Refuse(place, failure.what());
    copy.Destroy();
  }
}

void RuntimeSaveLoadManager::HoldLimits() {
  // Counts follow the order of building, so the later ones go: with a limit of 2, two laboratories
  // stand and the third makes the count 3 and is removed. Routes are counted likewise for each
  // laboratory, from the 0 that the map starts it with.
  int labs = 0;
  std::map<const Laboratory*, int> routesOf;
  for (const auto& [object, place] : rebuilt) {
    if (!object) {
      continue;  // Went with a laboratory taken down before it.
    }
    // The null test comes before the increment, so that other objects do not count as
    // laboratories.
    if (auto* lab = object->Get<Laboratory>(); lab != nullptr && ++labs > maxLabs.Value()) {
      Refuse(place, fmt::format("A laboratory beyond the {} that the player may have", maxLabs.Value()));
      lab->region->RemoveLaboratory(false);
    } else if (auto* route = object->Get<Route>();
               route != nullptr && ++routesOf[route->Lab()] > maxRoutesPerLab.Value()) {
      Refuse(place, fmt::format("A route beyond the {} that a laboratory may have", maxRoutesPerLab.Value()));
      route->Lab()->RemoveRoute(*route, false);
    } else if (auto* local = object->Get<LocalLaboratory>(); local != nullptr && !EarnedBy(*local->region)) {
      Refuse(place,
             fmt::format("A local laboratory in '{}', which was never secured", local->region->RegionName()));
      local->region->RemoveLocalLab();
    }
  }
  rebuilt.clear();
}

void RuntimeSaveLoadManager::Refuse(std::size_t place, std::string_view reason) const {
  core::LogError("[RuntimeSaveLoadManager] {}, entry {}: {}", path.string(), place, reason);
}

}  // namespace game
