#pragma once

#include <functional>
#include <variant>

#include "engine/scene/Object.hpp"
#include "engine/services/Resources.hpp"
#include "game/save/fields/Ser.hpp"

namespace game {

// What a saved link points at: nothing, an object or a component.
using SceneTarget = std::variant<std::monostate, engine::Object*, engine::Component*>;

// Marks one field of a component for the field save, and knows how to read and write it.
struct SaveFieldAttribute {
  template <class T>
  SaveFieldAttribute(std::string name, T& field)
      : name(std::move(name)),
        typeName(Ser::TypeName<T>()),
        getText([&field] { return Ser::Write(field); }),
        setText([&field](const std::string& payload) { field = Ser::Read<T>(payload); }),
        clear([&field] { field = T{}; }) {}

  template <class T>
  SaveFieldAttribute(std::string name, engine::Ref<T>& field)
      : name(std::move(name)),
        typeName(core::TypeName(typeid(T))),
        getTarget([&field] { return field ? SceneTarget(field.Get()) : SceneTarget(); }),
        setTarget([&field](SceneTarget target) { field = As<T>(target); }),
        clear([&field] { field = nullptr; }) {}

  // A link to an asset is stored as no link at all.
  template <class Kind>
  SaveFieldAttribute(std::string name, engine::AssetHandle<Kind>& field)
      : name(std::move(name)),
        typeName(core::TypeName(typeid(field))),
        getTarget([] { return SceneTarget(); }),
        clear([&field] { field = {}; }) {}

  std::string name;
  std::string typeName;

  // A value has the first pair, a link the second.
  std::function<std::string()> getText;
  std::function<void(const std::string&)> setText;
  std::function<SceneTarget()> getTarget;
  std::function<void(SceneTarget)> setTarget;
  std::function<void()> clear;

 private:
  template <class T>
  static T* As(SceneTarget target) {
    using Held = std::conditional_t<std::same_as<T, engine::Object>, engine::Object, engine::Component>;
    T* match = std::holds_alternative<Held*>(target) ? dynamic_cast<T*>(std::get<Held*>(target)) : nullptr;
    if (match == nullptr) {
      throw core::Error("it does not refer to a {}", core::TypeName(typeid(T)));
    }
    return match;
  }
};

// A component with fields to save lists each of them once:
//
//   std::vector<SaveFieldAttribute> SaveFields() override { return {{"speed", speed}, {"target", target}}; }
class HasSaveFields {
 public:
  virtual ~HasSaveFields() = default;
  virtual std::vector<SaveFieldAttribute> SaveFields() = 0;
};

}  // namespace game
