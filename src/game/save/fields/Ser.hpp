/*
 * Converts field values to text and back, choosing the form at compile time from the type.
 * Enumerations are written by name, types with a ValueText of their own and plain numbers as
 * simple text, vectors and colours as boxed JSON, and the rest as a JSON record. Write and Read
 * test these kinds in the same order and must keep doing so, or a type that fits two of them would
 * be written one way and read another.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/Color.hpp"
#include "core/Error.hpp"
#include "core/Record.hpp"
#include "core/TypeName.hpp"
#include "engine/shared/ValueText.hpp"
#include "game/content/EnumNames.hpp"

namespace game {

// A field's value as invariant text, and back. An enumeration needs a NamesOf table; anything that is not a
// number, a text, a vector or a colour is a record.
class Ser {
 public:
  // Holds the JSON of a vector, a quaternion or a colour.
  struct Box {
    std::string json;

    static void Fields(auto& self, auto field) { field("json", self.json); }
  };

  template <class T>
  static std::string TypeName() {
    return HasValueText<T> ? std::string(engine::ValueText<T>::typeName) : core::TypeName(typeid(T));
  }

  template <class T>
  static std::string Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return EnumName(value);
    } else if constexpr (HasValueText<T>) {
      return engine::ValueText<T>::Write(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return fmt::to_string(value);
    } else if constexpr (HasAxes<T>) {
      // Produces JSON within JSON: the axes become a compact record, and its text becomes the
      // string inside the Box.
      return Compact(Box{Compact(Axes<T>{value})});
    } else {
      return Compact(value);
    }
  }

  // Throws an Error when the payload is no value of that type.
  template <class T>
  static T Read(const std::string& payload) {
    if constexpr (std::is_enum_v<T>) {
      const NameTable names = NamesOf(T{});
      const auto name = std::ranges::find(names, payload);
      // A name gives its place in the table, so the table must follow the enumeration's values
      // from 0. Text that is no name is read as the number itself: "2" gives the value 2.
      return static_cast<T>(name != names.end() ? static_cast<int>(name - names.begin())
                                                : Read<int>(payload));
    } else if constexpr (HasValueText<T>) {
      return OrThrow(engine::ValueText<T>::Read(payload), payload);
    } else if constexpr (std::is_arithmetic_v<T>) {
      T number{};
      const auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), number);
      // The number must fill the whole payload. "12" gives 12; "12x" stops at the x, which is not
      // the closing null, and throws. Empty text and a number too large for the type report an
      // error and throw too.
      return OrThrow(error == std::errc{} && *end == '\0' ? std::optional(number) : std::nullopt, payload);
    } else if constexpr (HasAxes<T>) {
      // Undoes the two layers from the outside in. Axes is itself a plain record, so the outer
      // Read ends in the FromJson case.
      return Read<Axes<T>>(Read<Box>(payload).json).value;
    } else {
      return core::FromJson<T>(payload, "payload");
    }
  }

 private:
  // A ValueText that calls its type "object" marks one without a text form, which falls through to
  // the later cases.
  template <class T>
  static constexpr bool HasValueText = engine::ValueText<T>::typeName != "object";

  template <class T>
  static constexpr bool HasAxes = std::same_as<T, core::Color> || requires {
    T::length();
  };

  template <class T>
  struct Axes {
    T value;

    static void Fields(auto& self, auto field) {
      if constexpr (std::same_as<T, core::Color>) {
        field("r", self.value.r);
        field("g", self.value.g);
        field("b", self.value.b);
        field("a", self.value.a);
      } else {
        // Each key is one letter, so axis 0 is x and axis 3 is w; the letters provide for four
        // axes at most.
        for (int axis = 0; axis < T::length(); ++axis) {
          field(std::string_view("xyzw").substr(axis, 1), self.value[axis]);
        }
      }
    }
  };

  static std::string Compact(const auto& record) { return core::ToJson(record, core::JsonLayout::Compact); }

  template <class T>
  static T OrThrow(std::optional<T> value, const std::string& payload) {
    if (!value) {
      throw core::Error("'{}' is no {}", payload, TypeName<T>());
    }
    return std::move(*value);
  }
};

}  // namespace game
