/*
 * Breaks off a save at many points and proves that what is left can still be played. A monkey
 * first plays until there is an earlier save to overwrite. The folder is then recorded before and
 * after one undisturbed save, and each later attempt starts from the first record and is compared
 * with both. The distinct results are gathered, and only when the warm-up session has ended is
 * each one opened in a new session.
 */
#include "soak/trials/BrokenSaves.hpp"

#include <algorithm>
#include <iterator>
#include <set>

#include "core/Error.hpp"
#include "game/save/SaveLoadManager.hpp"
#include "game/state/SceneIndex.hpp"
#include "soak/trials/SaveAttempts.hpp"
#include "soak/trials/Session.hpp"

namespace soak {
namespace {

// The bytes of each file, by its name.
using Files = std::map<std::string, std::string>;

Files ReadFiles(const core::Path& folder) {
  Files files;
  for (const core::Path& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream stream(file, std::ios::binary);
    files[file.filename()].assign(std::istreambuf_iterator<char>(stream), {});
  }
  return files;
}

void ReplaceFiles(const core::Path& folder, const Files& files) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  for (const auto& [name, bytes] : files) {
    core::WriteFile(folder / name, bytes);
  }
}

bool WouldOverwriteSave(playtest::Driver& game) {
  return game.Runtime().tree.ActiveScene() == game::scene_index::gameplay &&
         !game.Find<game::SaveLoadManager>().creationScreen &&
         game::SaveLoadManager::HasSavedData(game.Runtime().dataFolder);
}

// One save, attempted again and again over the same earlier one.
class SaveBreaker {
 public:
  // The members are initialised in the order of their declaration, and this relies on it: the old
  // files must be read before the undisturbed save replaces them, and the new ones after it.
  SaveBreaker(playtest::Driver& game, Trial& trial)
      : game(game),
        tally(trial.tally),
        random(trial.seed),
        before(ReadFiles(game.DataFolder())),
        steps(SaveUntilKilled(game).steps),
        after(ReadFiles(game.DataFolder())) {}

  Files Kill() {
    // The count of steps includes the last one, in which the process exits. A draw that high can
    // let the save finish, so the old files are put back and another step is drawn.
    do {
      ReplaceFiles(game.DataFolder(), before);
    } while (!SaveUntilKilled(game, random.Int(1, steps)).killed);
    return WhatIsLeft("kills");
  }

  Files FillDisk() {
    // The limit holds for each file by itself and not for their sum, so the room is drawn against
    // the largest file.
    std::size_t largest = 0;
    for (const auto& [name, bytes] : after) {
      largest = std::max(largest, bytes.size());
    }
    ReplaceFiles(game.DataFolder(), before);
    if (!SaveWithLittleRoom(game, random.Int(0, static_cast<int>(largest)))) {
      throw core::Error("a save that did not fit was taken for a success");
    }
    Files left = WhatIsLeft("full disks");
    // Asked only of a save that failed but ran to its end. A killed one may leave further files
    // behind, and those stay among the remains to be continued from.
    if (left.size() != before.size()) {
      throw core::Error("a save that did not fit left a part of a file behind");
    }
    return left;
  }

 private:
  Files WhatIsLeft(std::string_view cause) {
    Files left = ReadFiles(game.DataFolder());
    bool someOld = false;
    bool someNew = false;
    for (const auto& [name, newBytes] : after) {
      const bool isOld = left[name] == before.at(name);
      const bool isNew = left[name] == newBytes;
      if (!isOld && !isNew) {
        throw core::Error("{} is neither the old file nor the new", name);
      }
      // A file that is the same in both saves counts as neither old nor new. With one such file
      // and another that was replaced, only someNew is set, and the result is no mixture.
      someOld |= !isNew;
      someNew |= !isOld;
    }
    ++tally[std::string(cause)];
    // Adding zero still creates the entry, so the report shows it even when no mixture came about.
    tally[fmt::format("{}: that left old files beside new", cause)] += someOld && someNew ? 1 : 0;
    return left;
  }

  playtest::Driver& game;
  Tally& tally;
  core::Random random;
  Files before;
  int steps;
  Files after;
};

std::set<Files> BreakOneSave(Trial& trial, int times) {
  constexpr int fewestMoves = 300;
  // Has a tally of its own that is dropped, so the warm-up does not count towards the trial's.
  Trial warmUp{trial.seed, trial.folder};
  Session session(warmUp);
  for (int move = 0; move < fewestMoves || !WouldOverwriteSave(session.game); ++move) {
    session.monkey.MakeMove();
  }
  SaveBreaker breaker(session.game, trial);
  // A set, so that equal remains are continued from only once.
  std::set<Files> remains;
  for (int time = 0; time < times; ++time) {
    remains.insert(breaker.Kill());
    remains.insert(breaker.FillDisk());
  }
  return remains;
}

void ContinueFrom(const Files& files, Trial& trial) {
  // Lies beside the session's data folder, which is emptied when a session starts. If a
  // continuation fails, the files it began with are still here.
  const core::Path folder = trial.folder / "remains";
  ReplaceFiles(folder, files);
  Trial sequel{trial.seed, trial.folder};
  Session session(sequel, folder);
  session.player.Do("tap Continue");
  session.player.FindWayBack();
  session.player.Do("suspend");
  ++trial.tally["different remains continued"];
}

}  // namespace

void BreakSaves(Trial& trial, int times) {
  for (const Files& files : BreakOneSave(trial, times)) {
    ContinueFrom(files, trial);
  }
}

}  // namespace soak
