/*
 * Runs playtest scripts against the real game, to check how a bad line is reported and that a run
 * can be repeated exactly.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "support/TestGame.hpp"

namespace tests {
namespace {

TEST(Playtest, AFailingLineIsNamedWithItsReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"tap Nowhere", "is not on screen"},         {"ticks 1", "stands paused"},
      {"expect currentYear > 1980", "it is 1980"}, {"set paused maybe", "that is no bool"},
      {"wait soon", "expected a number"},          {"dance", "no such command"},
  };
  TestGame game;
  const core::Path script = game.DataFolder() / "bad.play";
  for (const auto& [line, reason] : cases) {
    core::WriteFile(script, "# A comment\nwait 0\n" + line);
    EXPECT_THAT([&] { playtest::RunScript(game, script, std::cout); },
                testing::ThrowsMessage<core::Error>(
                    testing::AllOf(testing::HasSubstr("bad.play:3: " + line), testing::HasSubstr(reason))));
  }
}

TEST(Playtest, TheSameSeedAndScriptGiveTheSameScreenshot) {
  // Each call starts a driver of its own, so the two pictures have just the seed, the size and the
  // script in common.
  const auto picture = [] {
    playtest::Driver driver({.seed = 7, .size = {960, 540}});
    playtest::RunScript(driver, core::Path(TESTS_FOLDER) / "scenarios/first_laboratory.play", std::cout);
    playtest::RunCommand(driver, "tap Play", std::cout);
    driver.Ticks(30);
    return driver.Screenshot().pixels;
  };
  EXPECT_TRUE(picture() == picture());
}

}  // namespace
}  // namespace tests
