#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/shared/Event.hpp"
#include "engine/shared/ValueText.hpp"

namespace engine {

class AnyVariable;
using VariableList = std::vector<AnyVariable*>;

// A variable of any type, for what treats them all alike: tuning, saving, resetting and scripts.
class AnyVariable {
 public:
  AnyVariable() = default;
  AnyVariable(VariableList& list, std::string_view name) : name(name) { list.push_back(this); }
  AnyVariable(const AnyVariable&) = delete;
  AnyVariable& operator=(const AnyVariable&) = delete;
  virtual ~AnyVariable() = default;

  std::string_view Name() const { return name; }

  // "float", "int", "bool", "string" or "object".
  virtual std::string_view TypeName() const = 0;
  virtual std::string Text() const = 0;

  // A plain write; false, with nothing written, when the text is no value of this type.
  virtual bool SetFromText(std::string_view text) = 0;

  // Sets the initial value, and the value with it, from the game's tuning.
  virtual void Tune(const core::JsonValue& json) = 0;

  // A plain write of the initial value.
  virtual void Reset() = 0;

 private:
  std::string_view name;
};

// A value that many components share, and that tells them when it changes.
template <class T>
class Variable final : public AnyVariable {
 public:
  using AnyVariable::AnyVariable;
  explicit Variable(T start) : initial(start), previous(start), value(start) {}

  // Carries the value written, which an earlier handler may already have replaced.
  Event<T> changed;

  const T& Value() const { return value; }
  const T& Initial() const { return initial; }
  const T& Previous() const { return previous; }

  // A plain write tells of a real change only, a forced write always, a silent write never.
  void Set(T next) {
    if (next != value) {
      Force(std::move(next));
    }
  }

  void Force(T next) {
    SetSilently(next);
    changed.Raise(std::move(next));
  }

  void SetSilently(T next) { previous = std::exchange(value, std::move(next)); }

  void Add(T amount) requires std::is_arithmetic_v<T> { Set(Sum(value, amount)); }

  std::string_view TypeName() const override { return ValueText<T>::typeName; }
  std::string Text() const override { return ValueText<T>::Write(value); }

  bool SetFromText(std::string_view text) override {
    const std::optional<T> parsed = ValueText<T>::Read(text);
    if (parsed) {
      Set(*parsed);
    }
    return parsed.has_value();
  }

  void Tune(const core::JsonValue& json) override { value = previous = initial = ValueText<T>::Read(json); }
  void Reset() override { Set(initial); }

 private:
  // A count stops at the end of its range instead of overflowing.
  static T Sum(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using Limits = std::numeric_limits<T>;
      return static_cast<T>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
    } else {
      return a + b;
    }
  }

  T initial{};
  T previous{};
  T value{};
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using StringVariable = Variable<std::string>;

}  // namespace engine
