/*
 * Keeps the tree of objects: it adds, moves, finds and ends them, and works out where they lie.
 * Parents own their children and components, so moving or ending an object hands its ownership
 * from one list to another. Positions are worked out on demand by walking up the parents, with
 * nothing cached.
 */
#include "engine/scene/Object.hpp"

#include <algorithm>

#include "engine/scene/SceneTree.hpp"

namespace engine {
namespace {

// `item` must be in `owners`, since the search result is used unchecked. The rest keep their
// order, which is also the drawing order of children.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  const auto entry = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*entry);
  owners.erase(entry);
  return taken;
}

}  // namespace

Object::Object(SceneTree& tree, std::string name, const Placement& placement)
    : name(std::move(name)), placement(placement), tree(tree) {}

Object& Object::AddChild(std::string childName, const Placement& childPlacement) {
  Object& child =
      *children.emplace_back(std::make_unique<Object>(tree, std::move(childName), childPlacement));
  child.parent = this;
  return child;
}

Object& Object::Instantiate(const Template& prefab) {
  Object* copy = nullptr;
  // Components added by the template wait until this build ends, or the outermost one if builds
  // are nested.
  tree.Build([&] { copy = &prefab(*this); });
  return *copy;
}

void Object::SetParent(Object& newParent) {
  // Read before Detach, which clears the parent that the position is worked out from. Scale and
  // rotation are not converted, so they apply anew under the new parent.
  const Vec2 position = WorldPosition();
  newParent.children.push_back(Detach());
  parent = &newParent;
  SetWorldPosition(position);
  RefreshComponents();
}

Object* Object::NextSibling() const {
  if (parent == nullptr) {
    return nullptr;
  }
  const auto next = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) + 1;
  return next != parent->children.end() ? next->get() : nullptr;
}

Object* Object::Find(std::string_view wanted) {
  if (name == wanted) {
    return this;
  }
  for (const auto& child : children) {
    if (Object* found = child->Find(wanted)) {
      return found;
    }
  }
  return nullptr;
}

void Object::SetActive(bool value) {
  if (active != value) {
    active = value;
    RefreshComponents();
  }
}

void Object::Destroy() {
  if (ending) {
    return;
  }
  ending = true;
  // The components end while the object is still in its place, so their OnDestroy can still reach
  // its parents and siblings.
  SceneTree::End(AllComponents());
  MarkAllDestroyed();
  // The tree's top has no parent to be taken from; it is ended but stays where it is.
  if (parent != nullptr) {
    tree.deadObjects.push_back(Detach());
  }
}

Rect Object::LocalRect() const {
  // When the anchors coincide the parent's size is multiplied by zero, so the walk up the tree can
  // stop here. A size of 100 by 40 with a central pivot gives (-50, -20) to (50, 20).
  return placement.RectIn(placement.anchorMin == placement.anchorMax ? Rect{} : ParentRect());
}

Vec2 Object::LocalPosition() const {
  return placement.AnchorIn(ParentRect()) + placement.position;
}

void Object::SetLocalPosition(Vec2 position) {
  placement.position = position - placement.AnchorIn(ParentRect());
}

core::Affine Object::ToWorld() const {
  const auto toParent = core::Affine::From(LocalPosition(), rotation, scale);
  return parent != nullptr ? parent->ToWorld() * toParent : toParent;
}

void Object::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent != nullptr ? parent->ToWorld().Inverse()(position) : position);
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *components.emplace_back(std::move(component));
  // Outside any build this runs OnCreate before Add returns; inside one, OnCreate waits for the
  // outermost build to finish.
  tree.Build([&] { tree.uncreated.emplace_back(&adopted); });
  return adopted;
}

std::unique_ptr<Component> Object::Release(Component& component) {
  return TakeFrom(components, component);
}

std::unique_ptr<Object> Object::Detach() {
  return TakeFrom(std::exchange(parent, nullptr)->children, *this);
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components) {
    visit(*component);
  }
  for (const auto& child : children) {
    child->ForEachComponent(visit);
  }
}

std::vector<Component*> Object::AllComponents() const {
  std::vector<Component*> all;
  ForEachComponent([&all](Component& component) { all.push_back(&component); });
  return all;
}

void Object::RefreshComponents() const {
  // A list of their own, because the components may rearrange the tree as they wake.
  for (Component* component : AllComponents()) {
    component->RefreshActive();
  }
}

void Object::MarkAllDestroyed() {
  // Set on the children too, so that a later Destroy on one of them does nothing and leaves it
  // with its dead parent.
  ending = true;
  MarkDestroyed();
  for (const auto& child : children) {
    child->MarkAllDestroyed();
  }
}

}  // namespace engine
