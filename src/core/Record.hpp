#pragma once

#include <concepts>
#include <type_traits>

#include "core/Json.hpp"

// A record names its fields once, and reading and writing both follow that list:
//
//   static void Fields(auto& self, auto field) {
//     field("title", self.title);
//     field("effects", self.effects);
//   }
//
// A field is a flag, a number, a text, an enumeration (kept as its number), a record or a vector of these.
// Reading keeps the default of a field whose key is missing or null, and ignores keys that it does not know.

namespace core {

template <class T>
concept ListField = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
void ReadJson(const JsonValue& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (ListField<T>) {
    value.clear();
    for (const JsonValue& item : json.Items()) {
      ReadJson(item, value.emplace_back());
    }
  } else {
    T::Fields(value, [&json](std::string_view key, auto& field) {
      if (const auto member = json.Find(key); member && !member->IsNull()) {
        ReadJson(*member, field);
      }
    });
  }
}

template <class T>
void WriteJson(JsonBuilder json, const T& value) {
  if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    json.Set(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    json.Set(value);
  } else if constexpr (ListField<T>) {
    json.MakeArray();
    for (const auto& item : value) {
      WriteJson(json.AddItem(), item);
    }
  } else {
    T::Fields(value,
              [&json](std::string_view key, const auto& field) { WriteJson(json.AddKey(key), field); });
  }
}

// Throws an Error that names `source` and the place when the text is not JSON or a field has the wrong kind.
template <class T>
T FromJson(std::string_view text, std::string source) {
  T record{};
  ReadJson(JsonValue::Parse(text, std::move(source)), record);
  return record;
}

template <class T>
std::string ToJson(const T& record, JsonLayout layout = JsonLayout::Indented) {
  const JsonBuilder json;
  WriteJson(json, record);
  return json.Text(layout);
}

}  // namespace core
