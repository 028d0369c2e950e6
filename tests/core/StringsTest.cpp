/*
 * Runs ReplaceAll over a table of inputs: text it has just put in is not searched again, and an
 * empty search string leaves the text as it was.
 */
#include <gtest/gtest.h>

#include "core/Strings.hpp"

namespace core {
namespace {

TEST(Strings, ReplaceEachOccurrenceOnceFromTheLeft) {
  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      {R"(a""b"""")", R"("")", R"(")", R"(a"b"")"},
      {"aaa", "aa", "b", "ba"},
      {"a.b", ".", "..", "a..b"},
      {"x", "x", "", ""},
      {"plain", "", "-", "plain"},
      {"", "a", "b", ""},
  };
  for (const auto& [text, from, to, expected] : cases) {
    EXPECT_EQ(ReplaceAll(text, from, to), expected) << text << " " << from;
  }
}

}  // namespace
}  // namespace core
