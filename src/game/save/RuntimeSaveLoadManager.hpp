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

 private:
  void Rebuild(const SaveEntry& entry, std::size_t place);
};

}  // namespace game
