/*
 * Checks how a saved name is reduced to what may be shown, given a test for which characters can
 * be drawn.
 */
#include <gtest/gtest.h>

#include "game/chairman/ChairmanName.hpp"

namespace game {
namespace {

TEST(ChairmanName, KeepsWhatMayStandInANameUpToTheLimit) {
  // The limit is 15 characters, not bytes: "Núria Muñoz-Güe" is 15 although three of them take two
  // bytes. Control and direction marks go without a trace, but a broken byte becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"Augustus", "Augustus"},
      {"Núria Muñoz-Güell", "Núria Muñoz-Güe"},
      {"Paral·lel", "Paral·lel"},
      {"\u202EsutsuguA", "sutsuguA"},
      {"Don\u2067 Vito\u200E", "Don Vito"},
      {"A\tB\nC\u0085D\u009F", "ABCD"},
      {std::string(100000, 'x'), std::string(15, 'x')},
      {"\u202E\u0007", ""},
      {"Ana\xFF", "Ana\uFFFD"},
      {"Bob \U0001F600", "Bob "},
  };
  // As if the fonts drew everything short of the pictographs.
  const auto drawable = [](char32_t character) { return character < 0x1F000; };
  for (const auto& [saved, kept] : cases) {
    EXPECT_EQ(KeptName(saved, drawable), kept) << saved.substr(0, 20);
  }
}

}  // namespace
}  // namespace game
