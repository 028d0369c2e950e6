#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Record.hpp"
#include "game/state/Ranges.hpp"

namespace tools {
namespace ranges {

struct FieldRange {
  std::string_view key;
  game::Range range;
};

// The numbers of content records that the rules hold within bounds, by their key in any record.
inline constexpr std::array fieldRanges{
    FieldRange{"minSeverity", game::severityRange},
    FieldRange{"poolChance", game::share},
    FieldRange{"resolutionChance", game::noLessThanZero},
    FieldRange{"triggerChance", game::share},
    FieldRange{"cost", game::noLessThanZero},
};

template <class T>
void Collect(const T& value, std::string_view key, const std::string& place,
             std::vector<std::string>& found) {
  if constexpr (std::is_same_v<T, float>) {
    const auto* bounded = std::ranges::find(fieldRanges, key, &FieldRange::key);
    if (bounded != fieldRanges.end() && !bounded->range.Holds(value)) {
      found.push_back(
          fmt::format("{} is {}, outside {} to {}", place, value, bounded->range.least, bounded->range.most));
    }
  } else if constexpr (core::ListField<T>) {
    for (std::size_t index = 0; index < value.size(); ++index) {
      Collect(value[index], key, fmt::format("{}[{}]", place, index), found);
    }
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    T::Fields(value, [&](std::string_view field, const auto& member) {
      Collect(member, field, place.empty() ? std::string(field) : fmt::format("{}.{}", place, field), found);
    });
  }
}

}  // namespace ranges

// Each number in `record` that lies outside the range that the rules hold it in, by place, such as
// "minSeverity is 5, outside 0 to 1".
template <class Record>
std::vector<std::string> ValuesOutOfRange(const Record& record) {
  std::vector<std::string> found;
  ranges::Collect(record, "", "", found);
  return found;
}

}  // namespace tools
