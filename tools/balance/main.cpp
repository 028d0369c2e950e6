/*
 * Parses the options, plays the games through RunTrial, writes the report to standard output, and
 * turns missed targets into messages on standard error and an exit status of 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "balance/trial/Report.hpp"
#include "balance/trial/Targets.hpp"

namespace {

int Run(int argc, char** argv) {
  int games = 600;
  std::uint32_t seed = 1;
  int jobs = 1;
  CLI::App commandLine("Lets simulated players play Black Ledger, and fails if they miss a target.",
                       "balance");
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--games", games, "Games for each row of the table")->check(CLI::PositiveNumber);
  commandLine.add_option("--seed", seed, "The seed of the first game; the others count up from it");
  commandLine.add_option("--jobs", jobs, "Games played at once")->check(CLI::PositiveNumber);
  // On bad options or a request for help the macro returns from Run with the parser's own exit
  // code, so no game is played.
  CLI11_PARSE(commandLine, argc, argv);

  const balance::Trial trial = balance::RunTrial(games, seed, jobs);
  balance::WriteReport(trial, std::cout);
  const std::vector<std::string> misses = balance::MissedTargets(trial);
  for (const std::string& miss : misses) {
    std::cerr << "balance: " << miss << '\n';
  }
  return misses.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // An exception ends with the same status as a missed target, so only the message tells them
  // apart.
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "balance: " << failure.what() << '\n';
    return 1;
  }
}
