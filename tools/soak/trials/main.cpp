/*
 * Reads the command line, runs the chosen kind of trial once for each seed and prints the summed
 * tally. The exit status is a success only if there were no failures. Unreached screens are added
 * to the failures when asked for, which has to happen before the report.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "soak/monkey/Screens.hpp"
#include "soak/trials/BrokenSaves.hpp"
#include "soak/trials/Session.hpp"

namespace soak {
namespace {

void CountMissedScreens(Outcome& outcome) {
  // Goes by the sum over all trials, so it is enough that one of them reached the screen.
  for (const KnownScreen& screen : AllScreens()) {
    if (!outcome.tally.contains(screen.TallyName())) {
      std::cout << fmt::format("FAILED: the {} was never reached\n", screen.title);
      ++outcome.failures;
    }
  }
}

int Report(const Outcome& outcome) {
  for (const auto& [what, times] : outcome.tally) {
    std::cout << fmt::format("{:>9}  {}\n", times, what);
  }
  std::cout << fmt::format("{:>9}  failures\n", outcome.failures);
  return outcome.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
  Series series;
  int moves = 2000;
  int times = 20;
  bool everyScreen = false;
  CLI::App commandLine("Tries to break Black Ledger.", "soak");
  // Exactly one subcommand must be given. Falling through lets the common options stand after it
  // as well, as in "monkey --seeds 5". Subcommands and options take over these settings when they
  // are added, so this comes first.
  commandLine.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  commandLine.add_option("--seeds", series.count, "How many trials to run")->check(CLI::PositiveNumber);
  commandLine.add_option("--first-seed", series.firstSeed, "The seed of the first");
  commandLine.add_option("--jobs", series.jobs, "How many run at once")->check(CLI::PositiveNumber);
  commandLine.add_option("--findings", series.findings, "Where the files of failed trials are kept");

  CLI::App& monkey = *commandLine.add_subcommand("monkey", "Plays at random, and checks the game as it goes");
  monkey.add_option("--moves", moves, "Moves in each trial");
  monkey.add_flag("--every-screen", everyScreen, "Fail unless every screen is reached");
  CLI::App& saves = *commandLine.add_subcommand("saves", "Breaks off saves, and continues from what is left");
  saves.add_option("--times", times, "Kills in each trial, and as many full disks");
  // Returns from this function by itself when the arguments are wrong or only help was asked for.
  CLI11_PARSE(commandLine, argc, argv);

  Outcome outcome =
      RunTrials(series, [&](Trial& trial) { monkey ? RunMonkey(trial, moves) : BreakSaves(trial, times); });
  if (everyScreen) {
    CountMissedScreens(outcome);
  }
  return Report(outcome);
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  try {
    return soak::Run(argc, argv);
  } catch (const std::exception& failure) {
    // Failures within a trial are caught in its own process. What arrives here went wrong around
    // them, such as a process that could not be started.
    std::cerr << "soak: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
