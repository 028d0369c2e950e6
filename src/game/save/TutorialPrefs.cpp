/*
 * Keeps the record of seen tutorials as a JSON file in the data folder. Loading returns what the
 * file holds, or an empty record when it is absent, blank or unreadable, and in those cases tries
 * to write that empty record to disk. Saving and clearing share one route that logs a failed write
 * and returns normally.
 */
#include "game/save/TutorialPrefs.hpp"

#include "core/Log.hpp"
#include "core/Record.hpp"
#include "core/Strings.hpp"

namespace game {

// Contains answers false for an empty id, so the separate test is what keeps empty ids out of the
// list.
void TutorialPrefs::Add(std::string_view id) {
  if (!id.empty() && !Contains(id)) {
    seenIds.emplace_back(id);
  }
}

// The trim serves the test alone: a name of blanks gives the default, while " a.json" keeps its
// leading space.
core::Path TutorialPrefsStorage::GetPath(const engine::DataFolder& folder, std::string_view fileName) {
  return folder.path / (core::Trim(fileName).empty() ? defaultFileName : fileName);
}

TutorialPrefs TutorialPrefsStorage::LoadOrCreate(const engine::DataFolder& folder,
                                                 std::string_view fileName) {
  const core::Path path = GetPath(folder, fileName);
  try {
    const std::string text = std::filesystem::exists(path) ? core::ReadTextFile(path) : "";
    // A file holding only blanks or the JSON word null counts as absent and is overwritten with
    // the defaults.
    if (const std::string_view content = core::Trim(text); !content.empty() && content != "null") {
      return core::FromJson<TutorialPrefs>(text, path.string());
    }
    WriteJson(path, NewDefault());
  } catch (const std::exception& failure) {
    core::LogWarning("TutorialPrefsStorage.LoadOrCreate failed; using defaults. {}", failure.what());
    // Replaces a file that failed to parse, so the next start does not fail on it again. When it
    // was the write above that failed, this is a second try.
    TryWriteBestEffort(path, NewDefault());
  }
  return NewDefault();
}

void TutorialPrefsStorage::Save(const TutorialPrefs& data, const engine::DataFolder& folder,
                                std::string_view fileName) {
  WriteOrLog("Save", GetPath(folder, fileName), data);
}

void TutorialPrefsStorage::Clear(const engine::DataFolder& folder, std::string_view fileName) {
  WriteOrLog("Clear", GetPath(folder, fileName), NewDefault());
}

void TutorialPrefsStorage::EnsureDirectoryExists(const core::Path& path) {
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path());
  }
}

void TutorialPrefsStorage::WriteJson(const core::Path& path, const TutorialPrefs& data) {
  EnsureDirectoryExists(path);
  core::WriteFile(path, core::ToJson(data));
}

void TutorialPrefsStorage::WriteOrLog(std::string_view operation, const core::Path& path,
                                      const TutorialPrefs& data) {
  try {
    WriteJson(path, data);
  } catch (const std::exception& failure) {
    core::LogError("TutorialPrefsStorage.{} failed: {}\n{}", operation, path.string(), failure.what());
  }
}

void TutorialPrefsStorage::TryWriteBestEffort(const core::Path& path, const TutorialPrefs& data) {
  try {
    WriteJson(path, data);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the caller has warned of this file.
  }
}

}  // namespace game
