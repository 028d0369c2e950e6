#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Files.hpp"
#include "engine/services/DataFolder.hpp"

namespace game {

// The tutorials that have been shown, in the order in which they first were.
struct TutorialPrefs {
  std::vector<std::string> seenIds;

  static void Fields(auto& self, auto field) { field("seenIds", self.seenIds); }

  bool Contains(std::string_view id) const { return !id.empty() && std::ranges::count(seenIds, id) > 0; }
  void Add(std::string_view id);
  void Reset() { seenIds.clear(); }
};

// Keeps that record in a file of its own, apart from the saved game. Nothing here throws: a file that is
// missing or damaged only makes the tutorials show again.
class TutorialPrefsStorage {
 public:
  static constexpr std::string_view defaultFileName = "tutorial_prefs.json";

  static TutorialPrefs NewDefault() { return {}; }
  static core::Path GetPath(const engine::DataFolder& folder, std::string_view fileName);
  static TutorialPrefs LoadOrCreate(const engine::DataFolder& folder, std::string_view fileName);
  static void Save(const TutorialPrefs& data, const engine::DataFolder& folder, std::string_view fileName);
  static void Clear(const engine::DataFolder& folder, std::string_view fileName);

 private:
  static void EnsureDirectoryExists(const core::Path& path);
  static void WriteJson(const core::Path& path, const TutorialPrefs& data);
  static void WriteOrLog(std::string_view operation, const core::Path& path, const TutorialPrefs& data);
  static void TryWriteBestEffort(const core::Path& path, const TutorialPrefs& data);
};

}  // namespace game
