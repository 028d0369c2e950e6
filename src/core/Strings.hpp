#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
// Each `from`, left to right and without overlaps, becomes `to`; an empty `from` changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// These two know the case of ASCII letters only.
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// `text` with every broken UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// These work on Unicode characters, and need valid UTF-8.
std::u32string CodePoints(std::string_view text);
std::size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace core
