#pragma once

#include <map>

#include "game/save/fields/FieldRecord.hpp"
#include "game/save/fields/SaveFieldAttribute.hpp"
#include "game/save/fields/Saveable.hpp"

namespace game {

using SaveablesByGuid = std::map<std::string, Saveable*>;

std::string ClassName(const engine::Component& component);

// The components of that class on one object, in order.
std::vector<engine::Component*> ComponentsOfClass(const Object& object, std::string_view className);

// A target without a saveable at or above it is stored as no link, with a warning.
SceneRef SerializeSceneRef(SceneTarget target);
SceneTarget DeserializeSceneRef(const SceneRef& ref, const SaveablesByGuid& saveables);

}  // namespace game
