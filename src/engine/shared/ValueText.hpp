/*
 * Gives Variable its type name and its conversions to and from text and JSON, chosen at compile
 * time by the value's type. Float, int, bool and string have their own versions, and every other
 * type falls to the general one. Reading text reports failure through an empty optional, while
 * reading JSON returns a bare value and has no such way out.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/Culture.hpp"
#include "core/Json.hpp"

namespace engine {

// How each type of variable is named, written as invariant text and read back. The general case is a link
// to an object, which has no text to be read from.
template <class T>
struct ValueText {
  static constexpr std::string_view typeName = "object";
  static std::string Write(const T& value) { return value ? "object" : "none"; }
  // The empty result makes Variable::SetFromText return false and write nothing.
  static std::optional<T> Read(std::string_view /*text*/) { return std::nullopt; }
  // Nothing is returned here, so this relies on Fail not coming back.
  static T Read(const core::JsonValue& json) { json.Fail("a link to an object cannot be given a value"); }
};

template <>
struct ValueText<float> {
  static constexpr std::string_view typeName = "float";
  // The culture is passed explicitly so that the text does not follow the one in use for display.
  static std::string Write(float value) { return core::FloatText(value, core::Culture::Invariant()); }
  static std::optional<float> Read(std::string_view text) { return core::ParseFloat(text); }
  static float Read(const core::JsonValue& json) { return json.AsFloat(); }
};

template <>
struct ValueText<int> {
  static constexpr std::string_view typeName = "int";
  static std::string Write(int value) { return std::to_string(value); }
  static std::optional<int> Read(std::string_view text) { return core::ParseInt(text); }
  static int Read(const core::JsonValue& json) { return json.AsInt(); }
};

template <>
struct ValueText<bool> {
  static constexpr std::string_view typeName = "bool";
  static std::string Write(bool value) { return core::BoolText(value); }
  static std::optional<bool> Read(std::string_view text) { return core::ParseBool(text); }
  static bool Read(const core::JsonValue& json) { return json.AsBool(); }
};

// Text is taken as it stands, so reading it cannot fail, and empty text is a value like any other.
template <>
struct ValueText<std::string> {
  static constexpr std::string_view typeName = "string";
  static std::string Write(const std::string& value) { return value; }
  static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
  static std::string Read(const core::JsonValue& json) { return json.AsString(); }
};

}  // namespace engine
