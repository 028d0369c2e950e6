/*
 * Spreads games over forked processes and collects their records through JSON files in a temporary
 * folder, one file for each game, named by its index. The parent plays nothing itself: it forks,
 * waits, and reads the files in order.
 */
#include "balance/trial/Workers.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "core/Files.hpp"
#include "core/Record.hpp"

namespace balance {
namespace {

core::Path RecordFile(const core::Path& folder, std::size_t game) {
  return folder / fmt::format("{}.json", game);
}

// Never returns or unwinds, since all that the worker inherited is still its parent's.
[[noreturn]] void Work(const std::vector<GameSetup>& setups, int worker, int jobs, const core::Path& folder) {
  try {
    // Workers take turns by index, so no game is played twice: of 8 games and 3 jobs, worker 1
    // plays 1, 4 and 7.
    for (std::size_t game = worker; game < setups.size(); game += jobs) {
      core::WriteFile(RecordFile(folder, game), core::ToJson(PlayGame(setups[game])));
    }
  } catch (const std::exception& failure) {
    std::cerr << "balance: " << failure.what() << '\n';
  }
  _exit(0);
}

GameRecord ReadRecord(const core::Path& file) {
  if (!std::filesystem::exists(file)) {
    // The outcome stays Undecided and the fault carries the loss into the report of missed
    // targets.
    return {.faults = {"its process ended before the game did"}};
  }
  return core::FromJson<GameRecord>(core::ReadTextFile(file), file.string());
}

}  // namespace

std::vector<GameRecord> PlayGames(const std::vector<GameSetup>& setups, int jobs) {
  const core::TemporaryFolder folder;
  for (int worker = 0; worker < jobs; ++worker) {
    if (fork() == 0) {
      Work(setups, worker, jobs, folder.Location());
    }
  }
  // Returns a negative number once no child is left; until then files may still be missing or half
  // written.
  while (wait(nullptr) > 0) {
  }
  std::vector<GameRecord> records;
  records.reserve(setups.size());
  for (std::size_t game = 0; game < setups.size(); ++game) {
    records.push_back(ReadRecord(RecordFile(folder.Location(), game)));
  }
  return records;
}

}  // namespace balance
