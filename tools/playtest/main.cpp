/*
 * Turns the command line into options for a driver, then runs one script on it and writes to
 * standard output. A failure ends as one line on the error stream and an exit code of 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "core/Log.hpp"
#include "platform/Window.hpp"
#include "playtest/driver/Script.hpp"

namespace {

int Run(int argc, char** argv) {
  playtest::Options options;
  std::string dataFolder;
  std::string album;
  std::string size = "1920x1080";
  std::string script;
  CLI::App commandLine("Plays Black Ledger from a script, without a display and on a virtual clock.",
                       "playtest");
  // The help shows the value that the option's variable holds at this moment, so defaults must be
  // set before this.
  commandLine.add_option("--seed", options.seed, "The seed of all chance")
      ->type_name("N")
      ->capture_default_str();
  commandLine.add_option("--data-dir", dataFolder, "The data folder; a temporary one otherwise")
      ->type_name("DIR");
  commandLine.add_option("--album", album, "Where 'look' keeps its screenshots")->type_name("DIR");
  commandLine.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
  commandLine.add_option("--frame", options.frameSeconds, "The length of a frame; a sixtieth otherwise")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.001, 1.0));
  commandLine.add_option("SCRIPT", script, "One command a line; - for standard input")->required();
  commandLine.footer(playtest::CommandHelp());
  try {
    // A call for help arrives as a CLI::Success, and exit prints it and gives the code to return.
    // Errors of parsing are not caught here; they derive from std::exception and reach main.
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return commandLine.exit(request);
  }
  options.dataFolder = dataFolder;
  options.album = album;
  options.size = platform::ParseWindowSize(size);

  // Declared before the driver, so it is still there while the driver is destroyed.
  const core::Subscription console = core::LogToConsole(core::LogLevel::Info);
  playtest::Driver driver(options);
  playtest::RunScript(driver, script, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
}
