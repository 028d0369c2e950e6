/*
 * Puts the record of seen tutorial names through saving, loading and clearing in a scratch folder.
 * Names go into a TutorialPrefs, Save writes them as JSON and LoadOrCreate reads them back.
 * Damaged content and a folder that cannot be written must end in log entries and an empty record,
 * not in a failure.
 */
#include <gmock/gmock.h>

#include "game/save/TutorialPrefs.hpp"
#include "support/LogRecorder.hpp"
#include "support/ScratchFolder.hpp"

namespace tests {
namespace {

using game::TutorialPrefsStorage;

TEST(TutorialPrefs, KeepsEachNameOnceAndInOrderUntilCleared) {
  const ScratchFolder scratch;
  const engine::DataFolder folder{scratch / "not yet made"};
  game::TutorialPrefs prefs;
  for (const char* id : {"B", "", "A", "B"}) {
    prefs.Add(id);
  }
  // A blank file name selects tutorial_prefs.json, just as the empty name does in the load below.
  TutorialPrefsStorage::Save(prefs, folder, "   ");
  EXPECT_THAT(core::ReadTextFile(folder.path / "tutorial_prefs.json"), testing::HasSubstr("seenIds"));
  EXPECT_THAT(TutorialPrefsStorage::LoadOrCreate(folder, "").seenIds, testing::ElementsAre("B", "A"));

  TutorialPrefsStorage::Clear(folder, "");
  EXPECT_THAT(TutorialPrefsStorage::LoadOrCreate(folder, "").seenIds, testing::IsEmpty());
}

TEST(TutorialPrefs, ReplacesAFileThatHoldsNoRecordAndWarnsOnlyOfDamage) {
  // Blank text and null are replaced silently, cut-off JSON is replaced with one warning, and {}
  // stays untouched because it already is a record.
  const std::tuple<const char*, bool, std::size_t> cases[] = {
      {" \n", true, 0}, {"null", true, 0}, {R"({"seenIds": ["A")", true, 1}, {"{}", false, 0}};
  for (const auto& [content, replaced, warnings] : cases) {
    const ScratchFolder scratch;
    const LogRecorder log;
    const core::Path file = scratch.Write("p.json", content);
    EXPECT_THAT(TutorialPrefsStorage::LoadOrCreate({scratch.Location()}, "p.json").seenIds,
                testing::IsEmpty());
    EXPECT_EQ(core::ReadTextFile(file) != content, replaced) << content;
    EXPECT_EQ(log.warnings.size(), warnings) << content;
  }
}

TEST(TutorialPrefs, AFolderThatCannotBeWrittenIsLoggedAndStopsNothing) {
  const ScratchFolder scratch;
  const LogRecorder log;
  // The folder's path is an ordinary file, so nothing can be created beneath it.
  const engine::DataFolder folder{scratch.Write("a file", "")};
  TutorialPrefsStorage::Save(TutorialPrefsStorage::LoadOrCreate(folder, ""), folder, "");
  EXPECT_EQ(log.warnings.size(), 1U);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("TutorialPrefsStorage.Save failed: ")));
}

}  // namespace
}  // namespace tests
