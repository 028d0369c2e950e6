/*
 * Flattens the marked fields of components on saveable objects into a list of records in one JSON
 * file, and puts such records back into the live scene. A record finds its field by four keys in
 * turn: the saveable's GUID, the component's class, its place among components of that class, and
 * the field's name. Loading goes record by record, and one that finds no field is counted as
 * missed while the rest go on. Both directions search the scene tree afresh, so an object must
 * already exist when loading starts for its records to reach it.
 */
#include "game/save/fields/FieldSaveLoadManager.hpp"

#include <set>

#include "core/Log.hpp"
#include "engine/services/DataFolder.hpp"
#include "game/save/SaveIO.hpp"

namespace game {
namespace {

using engine::Component;

// A component that does not derive from HasSaveFields gives an empty list, so callers need no
// special case for it.
std::vector<SaveFieldAttribute> EnumerateSaveFields(Component& component) {
  auto* marked = dynamic_cast<HasSaveFields*>(&component);
  return marked != nullptr ? marked->SaveFields() : std::vector<SaveFieldAttribute>();
}

// The list ends with this call, so the match is returned as a copy. Its functions refer to the
// component's own field and still write there.
std::optional<SaveFieldAttribute> GetFieldByName(Component& component, const std::string& name) {
  const std::vector<SaveFieldAttribute> fields = EnumerateSaveFields(component);
  const auto field = std::ranges::find(fields, name, &SaveFieldAttribute::name);
  return field != fields.end() ? std::optional(*field) : std::nullopt;
}

std::string PathOf(const Component& component, const SaveFieldAttribute& field) {
  return fmt::format("{}/{}.{}", component.Owner().name, ClassName(component), field.name);
}

FieldRecord SerializeField(const Saveable& saveable, const Component& component,
                           const SaveFieldAttribute& field) {
  // The place counts components on this one object, unlike the index in a SceneRef, which runs on
  // through the children. With components A, B, A the second A gets 1. Apply builds the same list,
  // so reordering components of one class sends old records to the wrong one.
  const std::vector<Component*> peers = ComponentsOfClass(saveable.Owner(), ClassName(component));
  // Only links have getTarget. An asset handle has it too but always answers with no target, so it
  // is saved as a null link and cleared on loading.
  const bool isLink = field.getTarget != nullptr;
  return {.saveableGuid = saveable.Guid(),
          .componentType = ClassName(component),
          .componentIndex = static_cast<int>(std::ranges::find(peers, &component) - peers.begin()),
          .fieldName = field.name,
          .isSceneRef = isLink,
          .valueType = field.typeName,
          .payload = isLink ? "" : field.getText(),
          .sceneRef = isLink ? SerializeSceneRef(field.getTarget()) : SceneRef()};
}

void AppendFields(const Saveable& saveable, Component& component, std::vector<FieldRecord>& records) {
  for (const SaveFieldAttribute& field : EnumerateSaveFields(component)) {
    // Caught field by field: a field that throws adds no record, and the others of the component
    // are still saved.
    try {
      records.push_back(SerializeField(saveable, component, field));
    } catch (const std::exception& failure) {
      core::LogWarning("[FieldSave] Failed to serialize {}: {}", PathOf(component, field), failure.what());
    }
  }
}

// False when the field cannot hold what was saved.
bool Assign(const SaveFieldAttribute& field, const FieldRecord& record, SceneTarget target) {
  // A link without a target and a value without a type name both reset the field to its default.
  // The target is also empty when the linked object is no longer found, so such a link does not
  // keep its present value.
  if (record.isSceneRef ? std::holds_alternative<std::monostate>(target) : record.valueType.empty()) {
    field.clear();
  } else if (record.isSceneRef && field.setTarget) {
    // Throws when the target is of another class than the field's; TryApply catches that and
    // counts a miss.
    field.setTarget(target);
  } else if (!record.isSceneRef && field.setText && record.valueType == field.typeName) {
    // The type names must be equal before the text is parsed, so a field whose type has changed
    // since the save is reported as a mismatch, not converted.
    field.setText(record.payload);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void FieldSaveLoadManager::SaveAll() const {
  SavePayload payload;
  for (const Saveable* saveable : FindAllSaveables()) {
    for (const auto& component : saveable->Owner().Components()) {
      AppendFields(*saveable, *component, payload.records);
    }
  }
  // Also runs with no records at all: saving a scene without saveables replaces the earlier file
  // with an empty list.
  core::WriteFileAtomically(GetPath(), std::string(core::byteOrderMark) + core::ToJson(payload));
  if (verboseLogging) {
    core::LogInfo("[FieldSave] Wrote {} fields → {}", payload.records.size(), GetPath().string());
  }
}

void FieldSaveLoadManager::LoadAll() const {
  if (!std::filesystem::exists(GetPath())) {
    if (verboseLogging) {
      core::LogInfo("[FieldLoad] No file");
    }
    return;
  }
  const auto payload = SaveIO::Read<SavePayload>(GetPath(), "records");
  if (!payload) {
    core::LogWarning("[FieldLoad] Bad file");
    return;
  }
  SaveablesByGuid byGuid;
  for (Saveable* saveable : FindAllSaveables()) {
    byGuid[saveable->Guid()] = saveable;
  }
  // The predicate does the loading itself: each call applies one record, and the count of
  // successes is only for the log.
  const auto applied = std::ranges::count_if(
      payload->records, [&](const FieldRecord& record) { return TryApply(record, byGuid); });
  if (verboseLogging) {
    core::LogInfo("[FieldLoad] Applied {} fields, missed {}.", applied,
                  std::ssize(payload->records) - applied);
  }
}

void FieldSaveLoadManager::Register(Saveable* saveable) {
  // Compares the pointers held, so a saveable that registers twice is listed once.
  if (saveable != nullptr && std::ranges::count(saveables, saveable, &Ref<Saveable>::Get) == 0) {
    saveables.emplace_back(saveable);
  }
}

core::Path FieldSaveLoadManager::GetPath() const {
  return Service<engine::DataFolder>().path / saveFileName;
}

std::vector<Saveable*> FieldSaveLoadManager::FindAllSaveables() const {
  std::vector<Saveable*> unique;
  std::set<std::string> guids;
  for (Saveable* saveable : Tree().Top().GetAllBelow<Saveable>()) {
    // Were both kept, two objects would write records under one GUID and loading could reach only
    // one of them. Saveables that still have an empty GUID count as repeats of each other as well.
    if (guids.insert(saveable->Guid()).second) {
      unique.push_back(saveable);
    } else {
      core::LogWarning("[FieldSave] '{}' repeats the GUID {} and is left out.", saveable->Owner().name,
                       saveable->Guid());
    }
  }
  return unique;
}

std::optional<std::string> FieldSaveLoadManager::Apply(const FieldRecord& record,
                                                       const SaveablesByGuid& byGuid) const {
  if (!byGuid.contains(record.saveableGuid)) {
    return fmt::format("Missing Saveable {} for {}", record.saveableGuid, record.fieldName);
  }
  const Object& object = byGuid.at(record.saveableGuid)->Owner();
  const std::vector<Component*> peers = ComponentsOfClass(object, record.componentType);
  if (peers.empty()) {
    return "Missing component type " + record.componentType;
  }
  // The cast turns a negative index into a huge one, so this one test refuses both -1 and an index
  // past the end.
  if (static_cast<std::size_t>(record.componentIndex) >= peers.size()) {
    return fmt::format("Component index {} out of range for {} on {}", record.componentIndex,
                       record.componentType, object.name);
  }
  Component& component = *peers[record.componentIndex];
  const std::optional<SaveFieldAttribute> field = GetFieldByName(component, record.fieldName);
  if (!field) {
    return fmt::format("Field {} not found on {}", record.fieldName, record.componentType);
  }
  // A record of a value carries a default SceneRef, which resolves to no target and is ignored by
  // Assign.
  if (!Assign(*field, record, DeserializeSceneRef(record.sceneRef, byGuid))) {
    return fmt::format("Type mismatch on {}: saved {}, field {}", PathOf(component, *field), record.valueType,
                       field->typeName);
  }
  return std::nullopt;
}

bool FieldSaveLoadManager::TryApply(const FieldRecord& record, const SaveablesByGuid& byGuid) const {
  try {
    const std::optional<std::string> miss = Apply(record, byGuid);
    // An ordinary miss is logged only on request, while an exception below is logged regardless;
    // both return false.
    if (miss && verboseLogging) {
      core::LogWarning("[FieldLoad] {}", *miss);
    }
    return !miss;
  } catch (const std::exception& failure) {
    core::LogWarning("[FieldLoad] Failed to apply {}: {}", record.fieldName, failure.what());
    return false;
  }
}

}  // namespace game
