#pragma once

#include "game/save/fields/SceneRefs.hpp"

namespace game {

// Saves the marked fields of every component on a saveable object, and writes them back.
class FieldSaveLoadManager final : public GameComponent {
 public:
  static constexpr std::string_view saveFileName = "fields.json";

  using GameComponent::GameComponent;

  bool verboseLogging = false;

  // These throw an Error when the file cannot be written, or is not JSON. A field that fails is left out.
  void SaveAll() const;
  void LoadAll() const;

  // Saveables register while enabled. Saving and loading search the scene instead, and so reach hidden ones
  // too.
  void Register(Saveable* saveable);
  void Unregister(Saveable* saveable) { std::erase(saveables, saveable); }

 private:
  core::Path GetPath() const;

  // Of two with one GUID, the first.
  std::vector<Saveable*> FindAllSaveables() const;

  // Why the record found no field to go to; nothing when it was applied.
  std::optional<std::string> Apply(const FieldRecord& record, const SaveablesByGuid& byGuid) const;
  bool TryApply(const FieldRecord& record, const SaveablesByGuid& byGuid) const;

  std::vector<Ref<Saveable>> saveables;
};

}  // namespace game
