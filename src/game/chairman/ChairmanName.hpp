#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// What a chairman may be called, both as the name is typed and as it comes back from a save.
inline constexpr std::size_t chairmanNameLimit = 15;

// Whether the character may stand in a name at all: control characters and those that turn the direction of
// writing may not.
bool MayStandInName(char32_t character);

// Whether the name field takes the character as it is typed: it must also be one that the game can draw.
bool TakesInName(char32_t character, const std::function<bool(char32_t)>& drawable);

// What is kept of a name from elsewhere: the characters that the name field would take, up to the limit.
std::string KeptName(std::string_view name, const std::function<bool(char32_t)>& drawable);

}  // namespace game
