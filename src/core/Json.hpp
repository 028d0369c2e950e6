#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A value in a parsed JSON text. It knows where it stands, so that asking for the wrong kind of value
// throws an Error such as "Traits/03.json: effects[1].parameter: expected a whole number".
class JsonValue {
 public:
  // `source` names the text in errors.
  static JsonValue Parse(std::string_view text, std::string source);

  bool IsNull() const;

  bool AsBool() const;
  std::int64_t AsInt64() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  std::vector<JsonValue> Items() const;

  std::vector<std::string> Keys() const;
  std::optional<JsonValue> Find(std::string_view key) const;
  JsonValue operator[](std::string_view key) const;

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct Document;

  JsonValue(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place);
  void Expect(bool holds, std::string_view kind) const;

  std::shared_ptr<const Document> document;
  const nlohmann::json* value;
  std::string place;
};

enum class JsonLayout { Indented, Compact };

// A value in a JSON text being written. Keys keep the order in which they are added, each added once; fill
// each child before adding the next.
class JsonBuilder {
 public:
  JsonBuilder();

  void Set(bool flag);
  void Set(std::int64_t number);
  void Set(float number);
  void Set(const std::string& text);
  void MakeArray();

  JsonBuilder AddItem();
  JsonBuilder AddKey(std::string_view key);

  std::string Text(JsonLayout layout) const;

 private:
  JsonBuilder(const JsonBuilder& parent, nlohmann::ordered_json& child);

  std::shared_ptr<nlohmann::ordered_json> value;
};

}  // namespace core
