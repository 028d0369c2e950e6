#pragma once

#include "game/save/SaveStage.hpp"

namespace game {

struct SaveEntry {
  std::string data;

  static void Fields(auto& self, auto field) { field("data", self.data); }
};

struct SaveData {
  std::vector<SaveEntry> entries;

  static void Fields(auto& self, auto field) { field("entries", self.entries); }
};

// Saves what was built during play, and builds it again: laboratories, local laboratories and routes.
class RuntimeSaveLoadManager final : public SaveStage {
 public:
  static constexpr std::string_view saveFileName = "runtime_save.json";

  explicit RuntimeSaveLoadManager(Object& owner);

  engine::Template laboratoryPrefab;
  engine::Template localLaboratoryPrefab;
  engine::Template routePrefab;

  bool SaveAll() override;

  // An entry that cannot be rebuilt is logged and leaves nothing behind.
  bool LoadAll() override;

  // Takes down what the last load built beyond the number of laboratories, and of routes for each, that the
  // player may have, and a local laboratory in a region never secured. Those limits and the regions are known
  // only once the later stages have loaded.
  void HoldLimits();

 private:
  // What an entry built, and the entry's place in the file, counted from 1.
  struct Rebuilt {
    Ref<Object> object;
    std::size_t place;
  };

  void Rebuild(const SaveEntry& entry, std::size_t place);
  void Refuse(std::size_t place, std::string_view reason) const;

  IntVariable& maxLabs = shared.maxLabs;
  IntVariable& maxRoutesPerLab = shared.maxRoutesPerLab;
  std::vector<Rebuilt> rebuilt;
};

}  // namespace game
