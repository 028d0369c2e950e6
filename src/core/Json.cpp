/*
 * Wraps the JSON library in a reader that knows its place in the text and a writer that keeps key
 * order. Parse puts the tree in a shared Document; each JsonValue holds that document, a plain
 * pointer into its tree and the path walked so far. The typed getters check through Expect, and
 * failures end in Fail, which joins source, path and reason. A JsonBuilder likewise points into
 * one shared tree, which its children fill in place and Text prints.
 */
#include "core/Json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <utility>

#include "core/Error.hpp"
#include "core/Strings.hpp"

namespace core {

struct JsonValue::Document {
  std::string source;
  nlohmann::json root;
};

JsonValue::JsonValue(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place)
    : document(std::move(document)), value(&value), place(std::move(place)) {}

JsonValue JsonValue::Parse(std::string_view text, std::string source) {
  try {
    // Parsing comes before `source` is moved from, because the handler below still needs it.
    nlohmann::json root = nlohmann::json::parse(text);
    const auto parsed = std::make_shared<Document>(Document{std::move(source), std::move(root)});
    // The reference must be to the root inside the shared document, as the local one has been
    // moved from and ends with this block.
    return {parsed, parsed->root, ""};
  } catch (const nlohmann::json::exception& failure) {
    // The library's text opens with its own error code and may end by quoting a huge token.
    constexpr std::size_t maxReasonBytes = 200;
    const std::string_view reason = failure.what();
    // Skips the code up to the first space. The byte limit can cut a character in two, hence
    // ValidUtf8.
    throw Error("{}: {}", source, ValidUtf8(reason.substr(reason.find(' ') + 1, maxReasonBytes)));
  }
}

bool JsonValue::IsNull() const {
  return value->is_null();
}

bool JsonValue::AsBool() const {
  Expect(value->is_boolean(), "true or false");
  return value->get<bool>();
}

std::int64_t JsonValue::AsInt64() const {
  // The library keeps non-negative numbers as unsigned, so 9223372036854775808 would pass as an
  // integer and then wrap to a negative one.
  const bool tooLarge =
      value->is_number_unsigned() && !std::in_range<std::int64_t>(value->get<std::uint64_t>());
  Expect(value->is_number_integer() && !tooLarge, "a whole number");
  return value->get<std::int64_t>();
}

int JsonValue::AsInt() const {
  // AsInt64 rejects the wrong kind first; 3000000000 passes that and fails here.
  Expect(std::in_range<int>(AsInt64()), "a smaller whole number");
  return value->get<int>();
}

float JsonValue::AsFloat() const {
  Expect(value->is_number(), "a number");
  // 1e39 fits a double but not a float, and narrowing it would be undefined.
  Expect(std::abs(value->get<double>()) <= std::numeric_limits<float>::max(), "a smaller number");
  return value->get<float>();
}

std::string JsonValue::AsString() const {
  Expect(value->is_string(), "a text");
  return value->get<std::string>();
}

std::vector<JsonValue> JsonValue::Items() const {
  Expect(value->is_array(), "a list");
  std::vector<JsonValue> items;
  for (const nlohmann::json& item : *value) {
    // The size before the insertion is the item's index, so the second item of "effects" is
    // "effects[1]".
    items.push_back({document, item, fmt::format("{}[{}]", place, items.size())});
  }
  return items;
}

std::vector<std::string> JsonValue::Keys() const {
  Expect(value->is_object(), "an object");
  std::vector<std::string> keys;
  for (const auto& member : value->items()) {
    keys.push_back(member.key());
  }
  return keys;
}

// A missing key gives nothing, while a key set to null gives a value whose IsNull is true.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  Expect(value->is_object(), "an object");
  const auto member = value->find(key);
  if (member == value->end()) {
    return std::nullopt;
  }
  return JsonValue(document, *member, place.empty() ? std::string(key) : fmt::format("{}.{}", place, key));
}

JsonValue JsonValue::operator[](std::string_view key) const {
  std::optional<JsonValue> member = Find(key);
  if (!member) {
    Fail(fmt::format("expected the key \"{}\"", key));
  }
  return std::move(*member);
}

void JsonValue::Fail(std::string_view reason) const {
  throw Error("{}: {}{}{}", document->source, place, place.empty() ? "" : ": ", reason);
}

void JsonValue::Expect(bool holds, std::string_view kind) const {
  if (!holds) {
    Fail(fmt::format("expected {}", kind));
  }
}

JsonBuilder::JsonBuilder()
    : value(std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

// The new pointer shares ownership of the whole tree but points at the child, so the tree outlives
// its first builder. Adding a sibling may move the parent's storage, which is why a child must be
// filled before the next is added.
JsonBuilder::JsonBuilder(const JsonBuilder& parent, nlohmann::ordered_json& child)
    : value(parent.value, &child) {}

void JsonBuilder::Set(bool flag) {
  *value = flag;
}

void JsonBuilder::Set(std::int64_t number) {
  *value = number;
}

void JsonBuilder::Set(float number) {
  // Going through the shortest text writes 0.1 rather than the 0.10000000149 that widening would give.
  const std::string shortest = fmt::to_string(number);
  double widened = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  *value = widened;
}

void JsonBuilder::Set(const std::string& text) {
  *value = text;
}

void JsonBuilder::MakeArray() {
  *value = nlohmann::ordered_json::array();
}

JsonBuilder JsonBuilder::AddItem() {
  // A new item is null. Adding to a null value turns it into an array, but the root starts as an
  // object and needs MakeArray first.
  return {*this, value->emplace_back()};
}

// Appending without the ordered object's search keeps writing a file linear in its number of keys.
JsonBuilder JsonBuilder::AddKey(std::string_view key) {
  // A fresh child is null and becomes an object with its first key; any other value it held is
  // dropped.
  if (!value->is_object()) {
    *value = nlohmann::ordered_json::object();
  }
  auto& members = value->get_ref<nlohmann::ordered_json::object_t&>();
  members.emplace_back(std::string(key), nullptr);
  return {*this, members.back().second};
}

std::string JsonBuilder::Text(JsonLayout layout) const {
  // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return value->dump(layout == JsonLayout::Indented ? 2 : -1, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace core
