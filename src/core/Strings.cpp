/*
 * Handles text as bytes or as UTF-8. Trimming, splitting and taking a prefix return views into the
 * caller's text, which must outlive them; replacing, upper-casing and repairing build new strings.
 * The character functions use the checked calls of utf8cpp, which throw on broken input, so
 * doubtful text needs ValidUtf8 first.
 */
#include "core/Strings.hpp"

#include <utf8.h>

#include <algorithm>

namespace core {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  // Once `first` is found, the second search cannot fail: "  ab " gives first 2, last 3 and length
  // 2.
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest counts even when it is empty, so "a,,b" gives three pieces and empty text gives one.
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) {
    return text;
  }
  // Built afresh, so that each replacement costs its own length and not that of the text after it.
  std::string replaced;
  replaced.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
    replaced.append(text, done, at - done).append(to);
    done = at + from.size();
  }
  return replaced.append(text, done);
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  // Bytes of multi-byte UTF-8 characters lie outside a to z and pass unchanged.
  std::ranges::transform(upper, upper.begin(),
                         [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return ToUpper(a) == ToUpper(b);
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  for (;;) {
    const auto* broken = utf8::find_invalid(text.begin(), text.end());
    valid.append(text.begin(), broken);
    if (broken == text.end()) {
      return valid;
    }
    valid += "\uFFFD";
    // Skips a single byte, so a three-byte character cut short after two bytes yields two marks.
    text = {broken + 1, text.end()};
  }
}

std::u32string CodePoints(std::string_view text) {
  std::u32string characters;
  utf8::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
  return characters;
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  const auto* end = text.begin();
  // A count beyond the end gives the whole text; "né" with a count of 2 ends after 3 bytes.
  for (; count > 0 && end != text.end(); --count) {
    utf8::next(end, text.end());
  }
  return {text.begin(), end};
}

}  // namespace core
