/*
 * Checks which log address a loaded configuration ends up with, and what is logged when its file
 * is at fault. Each call of the helper writes its own file into a fresh scratch folder, so no case
 * depends on another.
 */
#include <gmock/gmock.h>

#include "game/app/Configuration.hpp"
#include "support/LogRecorder.hpp"
#include "support/ScratchFolder.hpp"

namespace game {
namespace {

std::string LogUrlFrom(std::string_view file, const std::optional<std::string>& overriding = std::nullopt) {
  const tests::ScratchFolder folder;
  folder.Write("Configuration.json", file);
  return Configuration::Load(engine::Resources(folder.Location()), overriding).logging.makeWebhookUrl;
}

TEST(Configuration, AnOverridingLogUrlHoldsOverTheFiles) {
  const std::string file = R"({"logging": {"url": "https://file.invalid"}})";
  EXPECT_EQ(LogUrlFrom(file), "https://file.invalid");
  EXPECT_EQ(LogUrlFrom(file, "http://other.invalid"), "http://other.invalid");
  // An empty override still counts as one and leaves no address, whereas nullopt lets the file's
  // stand.
  EXPECT_EQ(LogUrlFrom(file, ""), "");
}

TEST(Configuration, AFaultIsNamedWithoutTheUrlAndTurnsForwardingOff) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"logging": {"url": "https://secret.invalid)", "Configuration.json: parse error at line 1"},
      {R"({"logging": {"url": "https://secret.invalid", "batchSize": 0}})", "logging.batchSize"},
      {R"({"ads": {"sessionCap": "three"}})", "ads.sessionCap"},
      {R"({"logging": {"url": "file:///secret"}})", "https://"},
  };
  for (const auto& [file, fault] : cases) {
    const tests::LogRecorder log;
    EXPECT_EQ(LogUrlFrom(file), "");
    // ElementsAre with a single matcher asks for exactly one error per file. The word "secret"
    // stands only inside the addresses, so finding it would mean that one had leaked into the log.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr(fault),
                                                                testing::Not(testing::HasSubstr("secret")))));
  }
}

}  // namespace
}  // namespace game
