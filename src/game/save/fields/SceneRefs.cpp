/*
 * Turns a pointer to an object or component into a name that can be stored, and back. The name
 * consists of the GUID of a saveable at or above the target, a class name, and a position in the
 * list of everything of that class from the saveable's object downwards. Both directions build
 * this list by the same walk, so a stored position stays right only while the order below the
 * saveable does.
 */
#include "game/save/fields/SceneRefs.hpp"

#include "core/Log.hpp"

namespace game {
namespace {

const std::string& ObjectClassName() {
  static const std::string name = core::TypeName(typeid(Object));
  return name;
}

// Parents come before their children, so what is on the saveable's own object has the first places.
void CollectOfClass(Object& object, const std::string& className, std::vector<SceneTarget>& found) {
  // With one match on the saveable's object and one on each of its two children, the positions are
  // 0, 1 and 2.
  if (className == ObjectClassName()) {
    found.emplace_back(&object);
  }
  for (engine::Component* component : ComponentsOfClass(object, className)) {
    found.emplace_back(component);
  }
  for (const auto& child : object.Children()) {
    CollectOfClass(*child, className, found);
  }
}

std::vector<SceneTarget> AllOfClass(const Saveable& saveable, const std::string& className) {
  std::vector<SceneTarget> found;
  CollectOfClass(saveable.Owner(), className, found);
  return found;
}

}  // namespace

// Gives the class the component was created as, even through a base reference. The comparison in
// ComponentsOfClass is therefore exact: asking for a base class does not find derived ones.
std::string ClassName(const engine::Component& component) {
  return core::TypeName(typeid(component));
}

std::vector<engine::Component*> ComponentsOfClass(const Object& object, std::string_view className) {
  std::vector<engine::Component*> matches;
  for (const auto& component : object.Components()) {
    if (ClassName(*component) == className) {
      matches.push_back(component.get());
    }
  }
  return matches;
}

SceneRef SerializeSceneRef(SceneTarget target) {
  if (std::holds_alternative<std::monostate>(target)) {
    return {};
  }
  auto* const* component = std::get_if<engine::Component*>(&target);
  const Object& object = component != nullptr ? (*component)->Owner() : *std::get<Object*>(target);
  const Saveable* saveable = object.GetAbove<Saveable>();
  if (saveable == nullptr) {
    core::LogWarning("[FieldSave] '{}' lacks a Saveable on itself or its parents; stored as null.",
                     object.name);
    return {};
  }
  const std::string className = component != nullptr ? ClassName(**component) : ObjectClassName();
  const std::vector<SceneTarget> peers = AllOfClass(*saveable, className);
  // Variants are equal only when they hold the same kind of pointer and the same address, so an
  // object is not confused with a component.
  const auto index = static_cast<int>(std::ranges::find(peers, target) - peers.begin());
  return {SceneRefKind::SceneObject, saveable->Guid(), className, index};
}

SceneTarget DeserializeSceneRef(const SceneRef& ref, const SaveablesByGuid& saveables) {
  // Null and Asset links, and GUIDs not in the map, all come back as no target.
  if (ref.kind != SceneRefKind::SceneObject || !saveables.contains(ref.saveableGuid)) {
    return {};
  }
  const std::vector<SceneTarget> peers = AllOfClass(*saveables.at(ref.saveableGuid), ref.componentType);
  const auto index = static_cast<std::size_t>(ref.componentIndex);
  // A negative index has become huge by the cast, so like one past the end it gives no target.
  return index < peers.size() ? peers[index] : SceneTarget();
}

}  // namespace game
