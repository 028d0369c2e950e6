#pragma once

#include "game/save/SaveStage.hpp"

namespace game {

struct AtomAssetData {
  std::string atomName;
  std::string typeName;
  std::string value;

  static void Fields(auto& self, auto field) {
    field("atomName", self.atomName);
    field("typeName", self.typeName);
    field("value", self.value);
  }
};

struct AtomSaveData {
  std::vector<AtomAssetData> atomData;

  static void Fields(auto& self, auto field) { field("atomData", self.atomData); }
};

// Saves, restores and resets the shared variables.
class AtomSaveLoadManager final : public SaveStage {
 public:
  static constexpr std::string_view saveFileName = "atoms_save.json";

  explicit AtomSaveLoadManager(Object& owner) : SaveStage(owner, saveFileName) {}

  bool SaveAll() override;

  // A variable that the file lacks keeps its value.
  bool LoadAll() override;

  // Whether the last load gave this variable its value.
  bool Restored(const engine::AnyVariable& atom) const;

  void ResetAll();

  // Those that no file holds, and that no game inherits.
  void ResetTransient();

  // The invariant text of `raw` as a value of that type; nothing when it is none, in the invariant culture
  // or in the device's.
  static std::optional<std::string> ConvertWithCultureFallback(const std::string& raw,
                                                               std::string_view typeName);

 private:
  void OnCreate() override { LoadAtomsFromResources(); }
  void LoadAtomsFromResources();
  void Restore(engine::AnyVariable& atom, const AtomAssetData& entry);
  void KeepDateReal();

  // The text as its variable may take it; nothing when none of it may stand.
  std::optional<std::string> Obeying(const engine::AnyVariable& atom, const std::string& text) const;

  engine::VariableList atoms;
  std::vector<const engine::AnyVariable*> restored;
};

}  // namespace game
