#pragma once

#include <string>
#include <vector>

namespace game {

enum class SceneRefKind { Null, SceneObject, Asset };

// Names an object or a component by the saveable at or above it, its type, and its place among all of that
// type at or below the saveable.
struct SceneRef {
  SceneRefKind kind = SceneRefKind::Null;
  std::string saveableGuid;
  std::string componentType;
  int componentIndex = 0;
  std::string assetGuid;

  static void Fields(auto& self, auto field) {
    field("kind", self.kind);
    field("saveableGuid", self.saveableGuid);
    field("componentType", self.componentType);
    field("componentIndex", self.componentIndex);
    field("assetGuid", self.assetGuid);
  }
};

// One saved field: where it is, and either its value as text or what it refers to.
struct FieldRecord {
  std::string saveableGuid;
  std::string componentType;
  int componentIndex = 0;
  std::string fieldName;
  bool isSceneRef = false;
  std::string valueType;
  std::string payload;
  SceneRef sceneRef;

  static void Fields(auto& self, auto field) {
    field("saveableGuid", self.saveableGuid);
    field("componentType", self.componentType);
    field("componentIndex", self.componentIndex);
    field("fieldName", self.fieldName);
    field("isSceneRef", self.isSceneRef);
    field("valueType", self.valueType);
    field("payload", self.payload);
    field("sceneRef", self.sceneRef);
  }
};

struct SavePayload {
  int version = 2;
  std::vector<FieldRecord> records;

  static void Fields(auto& self, auto field) {
    field("version", self.version);
    field("records", self.records);
  }
};

}  // namespace game
