#include "game/chairman/ChairmanName.hpp"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "core/Strings.hpp"

namespace game {
namespace {

// Ranges of characters, first and last included.
constexpr std::array<std::pair<char32_t, char32_t>, 6> unwritable{{
    {0x00, 0x1F},      // Control characters
    {0x7F, 0x9F},      // Delete and the second set of control characters
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // Left-to-right and right-to-left marks
    {0x202A, 0x202E},  // Embeddings and overrides
    {0x2066, 0x2069},  // Isolates
}};

}  // namespace

bool MayStandInName(char32_t character) {
  return std::ranges::none_of(unwritable, [character](const auto& range) {
    return range.first <= character && character <= range.second;
  });
}

bool TakesInName(char32_t character, const std::function<bool(char32_t)>& drawable) {
  return MayStandInName(character) && drawable(character);
}

std::string KeptName(std::string_view name, const std::function<bool(char32_t)>& drawable) {
  const std::string valid = core::ValidUtf8(name);
  std::u32string kept;
  for (const char32_t character : core::CodePoints(valid)) {
    if (kept.size() == chairmanNameLimit) {
      break;
    }
    if (TakesInName(character, drawable)) {
      kept.push_back(character);
    }
  }
  std::string text;
  utf8::utf32to8(kept.begin(), kept.end(), std::back_inserter(text));
  return text;
}

}  // namespace game
