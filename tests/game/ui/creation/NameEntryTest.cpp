/*
 * Types names into the new game form and checks which characters survive. The fixture taps its way
 * from the consent question to the name field, and the tests read the stored name, the counter and
 * the state of the Start button.
 */
#include <gmock/gmock.h>

#include "engine/ui/TextInput.hpp"
#include "playtest/driver/Driver.hpp"

namespace game {
namespace {

class NameEntryTest : public testing::Test, public playtest::Driver {
 protected:
  NameEntryTest() {
    Tap("Consent Decline");
    Tap("New Game");
    Tap("Skip Tutorial");
    WaitUntil([this] { return CanTap("Name"); }, 5);
  }

  // Empties the field first, so the result holds nothing from an earlier case, and returns the
  // name the game stored.
  std::string Typed(const std::string& text) {
    Find<engine::TextInput>().SetValue("");
    Type(text);
    return Shared().patronName.Value();
  }
};

TEST_F(NameEntryTest, TakesOnlyWhatTheGameCanDraw) {
  const std::pair<std::string, std::string> cases[] = {
      {"Núria Muñoz", "Núria Muñoz"},
      {"Paral·lel Ŀ", "Paral·lel Ŀ"},
      {"Çà ÑÉÏ ôü", "Çà ÑÉÏ ôü"},
      {"李小龙 Li", " Li"},
      {"😀Joe", "Joe"},
      {"\u202EAmir\u2066\u200F", "Amir"},
      {"A\u0085B\u0007C\u007F", "ABC"},
      {"Ωmega", "mega"},
  };
  for (const auto& [typed, kept] : cases) {
    EXPECT_EQ(Typed(typed), kept) << typed;
  }
}

TEST_F(NameEntryTest, CountsWhatWasKept) {
  Typed("Abcdefghijklmn");
  // Fourteen letters are in the field; the refused character takes up no room, so the o still fits
  // as the fifteenth.
  Type("李o");
  EXPECT_EQ(Shared().patronName.Value(), "Abcdefghijklmno");
  EXPECT_TRUE(Sees("15/15"));
  Typed("李");
  EXPECT_TRUE(Sees("0/15"));
  EXPECT_FALSE(CanTap("Start"));
}

}  // namespace
}  // namespace game
