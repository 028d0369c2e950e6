/*
 * Runs each trial in a forked child, with up to a given number at once, and sums up what they
 * report. A child shares no memory with the parent, so its tally travels through a text file in
 * the trial's folder and its success through the exit status. The parent keeps the folders of
 * failed trials and removes the rest.
 */
#include "soak/trials/Trials.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/Error.hpp"

namespace soak {
namespace {

core::Path TallyFile(const Trial& trial) {
  return trial.folder / "tally.txt";
}

// It ends by `exit`, which is when the sanitizer looks for leaks.
[[noreturn]] void RunInChild(Trial& trial, const std::function<void(Trial&)>& run) {
  constexpr unsigned hungAfterSeconds = 300;
  // Nothing here handles the alarm signal, so it ends a child that hangs, and the parent sees a
  // death by signal.
  alarm(hungAfterSeconds);
  int status = EXIT_SUCCESS;
  try {
    run(trial);
  } catch (const std::exception& failure) {
    std::cerr << fmt::format("seed {}: {}\n", trial.seed, failure.what());
    // Appended, since the session has already written its commands there.
    std::ofstream(trial.ScriptFile(), std::ios::app) << "# Here " << failure.what() << '\n';
    status = EXIT_FAILURE;
  }
  for (const auto& [what, times] : trial.tally) {
    std::ofstream(TallyFile(trial), std::ios::app) << times << ' ' << what << '\n';
  }
  std::exit(status);
}

pid_t StartTrial(Trial& trial, const std::function<void(Trial&)>& run) {
  std::filesystem::create_directories(trial.folder);
  // Text still in the buffer would be copied by the fork and printed again when the child exits.
  std::cout.flush();
  const pid_t child = fork();
  if (child < 0) {
    throw core::Error("no process could be started");
  }
  if (child == 0) {
    RunInChild(trial, run);
  }
  return child;
}

void AddTally(const Trial& trial, Tally& sum) {
  std::ifstream file(TallyFile(trial));
  int times = 0;
  // A line such as "12 screen: map" adds 12 to "screen: map". A trial that crashed has written no
  // file, and then the loop ends at once.
  for (std::string what; std::getline(file >> times >> std::ws, what);) {
    sum[what] += times;
  }
}

void ReportFailure(const Trial& trial, int status, const core::Path& findings) {
  using enum std::filesystem::copy_options;
  const core::Path kept = findings / trial.folder.filename();
  std::filesystem::remove_all(kept);
  std::filesystem::create_directories(kept);
  std::filesystem::copy(trial.folder, kept, recursive);

  std::cout << std::ifstream(trial.ScriptFile()).rdbuf();
  // Printing an empty or absent script sets the stream's fail bit, which would swallow the message
  // below.
  std::cout.clear();
  std::cout << fmt::format("FAILED: seed {}{}; its files are in {}\n", trial.seed,
                           WIFSIGNALED(status) ? fmt::format(" (signal {})", WTERMSIG(status)) : "",
                           kept.string());
}

}  // namespace

Outcome RunTrials(const Series& series, const std::function<void(Trial&)>& run) {
  const core::TemporaryFolder scratch;
  std::map<pid_t, Trial> running;
  Outcome outcome;
  // With three trials and two jobs, it starts two, waits for either to end, starts the third and
  // then waits for the remaining two. The child never comes back to this loop, and its exit does
  // not unwind the stack, so the scratch folder is removed by the parent alone.
  for (int started = 0; started < series.count || !running.empty();) {
    if (started < series.count && std::ssize(running) < series.jobs) {
      const std::uint32_t seed = series.firstSeed + started++;
      Trial trial{seed, scratch.Location() / fmt::format("seed-{}", seed)};
      running.emplace(StartTrial(trial, run), trial);
      continue;
    }
    int status = 0;
    const Trial ended = running.extract(wait(&status)).mapped();
    AddTally(ended, outcome.tally);
    if (status != 0) {
      ++outcome.failures;
      ReportFailure(ended, status, series.findings);
    }
    std::filesystem::remove_all(ended.folder);
  }
  return outcome;
}

}  // namespace soak
