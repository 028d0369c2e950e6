#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Affine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Placement.hpp"

namespace engine {

// Builds a fresh copy of something under the given parent and returns its root.
using Template = std::function<Object&(Object& parent)>;

// A named rectangle in the scene. It owns its components and its children, which are drawn over it in order.
class Object final : public Referable {
 public:
  Object(SceneTree& tree, std::string name, const Placement& placement);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() = default;

  std::string name;
  Placement placement;
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, anticlockwise.

  SceneTree& Tree() const { return tree; }
  Object* Parent() const { return parent; }

  Object& AddChild(std::string childName, const Placement& childPlacement = {});

  // Builds `prefab` under this object; its components are created together once all of it stands.
  Object& Instantiate(const Template& prefab);

  // Makes this the last child of `newParent`, keeping its position on screen.
  void SetParent(Object& newParent);

  const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
  Object* NextSibling() const;

  // The first object of that name at or below this one, shown or not.
  Object* Find(std::string_view wanted);

  // Constructs a component with this object as its first argument.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        return match;
      }
    }
    return nullptr;
  }

  // On this object or the nearest one above it.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own != nullptr || parent == nullptr ? own : parent->GetAbove<T>();
  }

  // Every T at or below this object, shown or not, parents before children.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    ForEachComponent([&found](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) {
        found.push_back(match);
      }
    });
    return found;
  }

  bool IsActive() const { return active; }
  void SetActive(bool value);

  // Active, as is every object above it.
  bool IsShown() const { return active && (parent == nullptr || parent->IsShown()); }

  // Ends the object and all below it at once; see Component::Destroy.
  void Destroy();

  // In the object's own plane, whose origin is its pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }

  // The pivot in the parent's plane.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  // The world is the canvas: its origin is the centre of the screen.
  core::Affine ToWorld() const;
  Rect WorldRect() const { return ToWorld().BoundsOf(LocalRect()); }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);

 private:
  friend class Component;
  friend class SceneTree;

  Rect ParentRect() const { return parent != nullptr ? parent->LocalRect() : Rect{}; }
  Component& Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Release(Component& component);
  std::unique_ptr<Object> Detach();
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  std::vector<Component*> AllComponents() const;
  void RefreshComponents() const;
  void MarkAllDestroyed();

  SceneTree& tree;
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;
  bool active = true;
  bool ending = false;
};

}  // namespace engine
