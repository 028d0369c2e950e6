/*
 * Parses the command line and takes the chosen measures one after another, handing each the same
 * result table, install prefix and clock. The exit code is 0 when every target held, 1 when one
 * was missed and 2 when an exception ended the run; CLI11 supplies its own codes for bad
 * arguments.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "measures/Measures.hpp"
#include "platform/System.hpp"

namespace {

using Measure = std::pair<std::string, void (*)(const bench::Run& run)>;

// Memory comes first, since it reads this process's own peak.
std::vector<Measure> Measures() {
  return {{"memory", bench::MeasureMemory},     {"frames", bench::MeasureFrames},
          {"start", bench::MeasureStart},       {"still", bench::MeasureStillness},
          {"ticks", bench::MeasureTicks},       {"game", bench::MeasureWholeGame},
          {"size", bench::MeasureInstalledSize}};
}

// For this process and those it starts. The sound is mixed as ever, and then thrown away.
void UseSoftwareDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

int Bench(int argc, char** argv) {
  const std::vector<Measure> measures = Measures();
  std::string prefix;
  std::vector<std::string> only;
  bool wall = false;
  CLI::App commandLine("Measures how light the game is; exits with 0 when every target holds.", "bench");
  commandLine.add_option("prefix", prefix, "Where the game is installed")
      ->required()
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("measures", only, "Take only these")->check(CLI::IsMember(measures));
  commandLine.add_flag("--wall", wall,
                       "Time frames and games by the wall clock, which needs an idle machine");
  CLI11_PARSE(commandLine, argc, argv);

  // Must come before the first measure: SDL reads its variables when it initialises, so a window
  // opened earlier would miss them.
  UseSoftwareDrivers();
  platform::ReturnLargeBlocksWhenFreed();
  bench::Table table;
  for (const auto& [name, measure] : measures) {
    // The loop follows the order of Measures(), not of the arguments: "size memory" still takes
    // memory first, and a name given twice runs once.
    if (only.empty() || std::ranges::count(only, name) > 0) {
      measure({table, prefix, wall ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID});
    }
  }
  return table.AllHold() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Bench(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    return 2;
  }
}
