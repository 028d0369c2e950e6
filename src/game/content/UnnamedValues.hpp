#pragma once

#include <fmt/core.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/Record.hpp"
#include "game/content/EnumNames.hpp"

namespace game {
namespace unnamed {

template <class T>
void Collect(const T& value, const std::string& place, std::vector<std::string>& found) {
  if constexpr (std::is_enum_v<T>) {
    if (!HasName(value)) {
      found.push_back(fmt::format("{} is {}, which has no name", place, static_cast<int>(value)));
    }
  } else if constexpr (core::ListField<T>) {
    for (std::size_t index = 0; index < value.size(); ++index) {
      Collect(value[index], fmt::format("{}[{}]", place, index), found);
    }
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    T::Fields(value, [&](std::string_view key, const auto& field) {
      Collect(field, place.empty() ? std::string(key) : fmt::format("{}.{}", place, key), found);
    });
  }
}

}  // namespace unnamed

// Each enumeration in `record` whose number has none of its names, by place, such as
// "responses[1].effects[0].parameter is 40, which has no name".
template <class Record>
std::vector<std::string> UnnamedValues(const Record& record) {
  std::vector<std::string> found;
  unnamed::Collect(record, "", found);
  return found;
}

}  // namespace game
