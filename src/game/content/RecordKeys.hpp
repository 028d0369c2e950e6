#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// A record's translation keys are made from its position in a list, so load order decides them.

namespace game {

inline constexpr int notListed = -1;

// "EVE_" and 7 give "EVE_007".
std::string IndexedKey(std::string_view prefix, int index);

// "EVE_007" and "TITLE_" give "EVE_TITLE_007".
std::string MarkedKey(std::string baseKey, std::string_view marker);

// The position of the first item of `list` whose projection is `wanted`, or `notListed`.
int IndexIn(const auto& list, const auto& wanted, auto projection) {
  const auto found = std::ranges::find(list, wanted, projection);
  return found != list.end() ? static_cast<int>(found - list.begin()) : notListed;
}

// The position of that very record in `list`, or `notListed`.
template <class Record>
int IndexIn(const auto& list, const Record& record) {
  return IndexIn(list, &record, [](const Record& listed) { return &listed; });
}

}  // namespace game
