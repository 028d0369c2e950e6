/*
 * Turns each .play file in the scenarios folder into a test of its own, which runs it and expects
 * no warning or error in the log.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "playtest/driver/Script.hpp"
#include "support/LogRecorder.hpp"

namespace tests {
namespace {

std::vector<core::Path> Scenarios() {
  std::vector<core::Path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(core::Path(TESTS_FOLDER) / "scenarios")) {
    if (entry.path().extension() == ".play") {
      scripts.push_back(entry.path());
    }
  }
  // A directory is listed in no set order; sorting keeps the order of the tests the same.
  std::ranges::sort(scripts);
  return scripts;
}

class Scenario : public testing::TestWithParam<core::Path> {};

TEST_P(Scenario, PlaysThroughWithNothingAmissInTheLog) {
  // Comes before the driver so that it also hears what is logged while the game starts.
  const LogRecorder log;
  playtest::Driver driver;
  playtest::RunScript(driver, GetParam(), std::cout);
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(Scenarios()),
                         [](const auto& script) { return script.param.stem().string(); });

}  // namespace
}  // namespace tests
