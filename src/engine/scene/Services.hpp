#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/Error.hpp"
#include "core/TypeName.hpp"

namespace engine {

// What the app lends to its scenes, by type. Every service outlives the scenes.
class Services {
 public:
  template <class T>
  void Provide(T& service) {
    services[typeid(T)] = &service;
  }

  template <class T>
  T& Get() const {
    const auto service = services.find(typeid(T));
    if (service == services.end()) {
      throw core::Error("The service {} was not provided", core::TypeName(typeid(T)));
    }
    return *static_cast<T*>(service->second);
  }

 private:
  std::unordered_map<std::type_index, void*> services;
};

}  // namespace engine
