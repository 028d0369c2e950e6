/*
 * Cuts a line into words from the left, each read shortening one shared view, so arguments come
 * out in the order of the calls.
 */
#pragma once

#include <string>
#include <utility>

#include "core/Culture.hpp"
#include "core/Error.hpp"
#include "core/Strings.hpp"

namespace playtest {

// The words of a command, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest(core::Trim(line)) {}

  bool IsEmpty() const { return rest.empty(); }
  std::string Rest() { return std::string(std::exchange(rest, {})); }

  std::string_view Word() {
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest = core::Trim(rest.substr(word.size()));
    return word;
  }

  float Number() {
    const std::string_view word = Word();
    const std::optional<float> number = core::ParseFloat(word);
    if (!number) {
      throw core::Error("expected a number, not '{}'", word);
    }
    return *number;
  }

 private:
  // Points into the caller's text, which must outlive this object and the words taken from it.
  std::string_view rest;
};

}  // namespace playtest
