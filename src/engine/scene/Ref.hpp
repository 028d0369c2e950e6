#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Something a Ref can point at. A copy is a new thing: links to the original do not follow it.
class Referable {
 public:
  bool IsDestroyed() const { return !*alive; }

 protected:
  Referable() = default;
  Referable(const Referable& /*other*/) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
  Referable& operator=(const Referable& /*other*/) { return *this; }
  ~Referable() { MarkDestroyed(); }

  void MarkDestroyed() { *alive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A link that reads as null once its target is destroyed. It converts to and from a plain pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), alive(target != nullptr ? target->Referable::alive : nullptr) {}

  T* Get() const { return alive && *alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace engine
