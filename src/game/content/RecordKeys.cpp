/*
 * Builds translation keys from a prefix, a number and a marker.
 */
#include "game/content/RecordKeys.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace game {

std::string IndexedKey(std::string_view prefix, int index) {
  // The sign is written apart so that three digits always follow: -1 gives "-001", not "-01".
  return fmt::format("{}{}{:03}", prefix, index < 0 ? "-" : "", std::abs(index));
}

std::string MarkedKey(std::string baseKey, std::string_view marker) {
  const std::size_t underscore = baseKey.rfind('_');
  return baseKey.insert(underscore == std::string::npos ? 0 : underscore + 1, marker);
}

}  // namespace game
