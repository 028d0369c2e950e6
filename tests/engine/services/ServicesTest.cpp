/*
 * Runs the loading of assets, settings and translations against real files in a temporary folder.
 * A test writes its files first, then loads them and compares both the values and the warnings
 * recorded on the way. Faulty or missing content is expected to end in a fallback and one warning,
 * while a name that leads out of the assets is refused.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Error.hpp"
#include "core/Record.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Terms.hpp"
#include "support/LogRecorder.hpp"

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class ServicesTest : public testing::Test {
 protected:
  // The name counts from the temporary folder, not from the assets, so a file can also be put
  // beside them.
  core::Path Put(std::string_view name, std::string_view content) const {
    const core::Path file = folder.Location() / name;
    std::filesystem::create_directories(file.parent_path());
    core::WriteFile(file, content);
    return file;
  }

  core::TemporaryFolder folder;
  Resources resources{folder.Location() / "assets"};
  tests::LogRecorder log;
};

TEST_F(ServicesTest, NoNameLeadsOutOfTheAssets) {
  Put("assets/Events/a.json", "{}");
  // The file really exists and its ending is dropped as in other names, so a throw below does not
  // come from a missing file.
  const std::string absolute = Put("secret.json", "{}").replace_extension();
  EXPECT_EQ(resources.LoadText("Events\\a").name, "a");
  for (const std::string name : {"../secret", "Events\\..\\..\\secret", absolute.c_str()}) {
    EXPECT_THROW(resources.LoadText(name), core::Error) << name;
  }
  // A whole folder outside the assets gives an empty list instead of an error.
  EXPECT_TRUE(resources.LoadTexts("..").empty());
}

TEST_F(ServicesTest, AFolderLoadsInTheOrderOfItsFileNames) {
  for (const std::string name : {"b", "010", "002", "Sub/a"}) {
    Put("assets/Events/" + name + ".json", "{}");
  }
  std::vector<std::string> names;
  for (const TextAsset& text : resources.LoadTexts("Events\\")) {
    names.push_back(text.name);
  }
  // Files in subfolders are loaded too, and their names come without the folder: Sub/a is just
  // "a".
  EXPECT_THAT(names, ElementsAre("002", "010", "a", "b"));
}

TEST_F(ServicesTest, ADamagedSettingsFileGivesAWarningAndTheDefaults) {
  const core::Path file = Put("settings.json", R"({"LANGUAGE": 2, "SFX_VOLUME": "loud"})");
  Settings settings(file);
  // The 2 in the file is well formed, yet one faulty value makes the whole file give way to the
  // defaults.
  EXPECT_EQ(settings.GetInt("LANGUAGE"), 0);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("settings.json: SFX_VOLUME: expected a number")));

  settings.SetFloat("SFX_VOLUME", 0.3F);
  // A second Settings reads the value back from the file while the first still lives, so SetFloat
  // has already stored it. The 1 is what a missing key would give.
  EXPECT_EQ(Settings(file).GetFloat("SFX_VOLUME", 1), 0.3F);
}

// Storing once searched the keys already written for every key, so such a file stopped the start for minutes.
TEST_F(ServicesTest, SettingsKeepEveryStrayKeyOfALargeFile) {
  constexpr int strayKeys = 200'000;
  std::string text = "{";
  for (int index = 0; index < strayKeys; ++index) {
    text += fmt::format("\"STRAY_{}\": {},", index, index);
  }
  text += "\"LANGUAGE\": 1}";
  const core::Path file = Put("settings.json", text);

  Settings(file).SetInt("LANGUAGE", 2);
  const Settings reloaded(file);
  EXPECT_EQ(reloaded.GetInt("LANGUAGE"), 2);
  EXPECT_EQ(reloaded.GetInt("STRAY_199999"), 199'999);
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(ServicesTest, AMissingTermWarnsOnceAndFallsBackToTheFirstLanguage) {
  Put("assets/Translations/en/a.json", R"({"YES": "yes", "NO": "no"})");
  Put("assets/Translations/es/a.json", R"({"YES": "sí"})");
  Terms terms(resources, {{"English", "en"}, {"Spanish", "es"}});
  terms.SetLanguage("Spanish");
  // English comes first in the list, so it stands in for NO, which Spanish lacks. Two lookups of
  // it leave one warning.
  EXPECT_EQ(terms.Translate("YES"), "sí");
  EXPECT_EQ(terms.Translate("NO") + terms.Translate("NO"), "nono");
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("NO")));
}

}  // namespace
}  // namespace engine
