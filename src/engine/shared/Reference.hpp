#pragma once

#include "engine/shared/Variable.hpp"

namespace engine {

// A setting that is either a constant of its own or a shared variable.
template <class T>
class Reference {
 public:
  Reference(T constant = {}) : constant(std::move(constant)) {}
  Reference(Variable<T>& variable) : variable(&variable) {}

  const T& Value() const { return variable != nullptr ? variable->Value() : constant; }

  void Set(T value) {
    if (variable != nullptr) {
      variable->Set(std::move(value));
    } else {
      constant = std::move(value);
    }
  }

 private:
  T constant{};
  Variable<T>* variable = nullptr;
};

}  // namespace engine
