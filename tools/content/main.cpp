/*
 * Offers the subcommands import, export and check on the command line. Run binds their options to
 * one Arguments, and the chosen command does its work in a callback while CLI11 parses. The
 * process reports failure when an error was logged on the way or an exception reached main.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>

#include "content/ErrorWatch.hpp"
#include "content/check/CheckContent.hpp"
#include "content/transfer/TableKind.hpp"
#include "core/Culture.hpp"
#include "core/Log.hpp"

namespace {

// Shared by all subcommands, of which one runs. The two defaults are relative to the working
// directory.
struct Arguments {
  std::string kind;
  core::Path table;
  core::Path folder;
  core::Path assets = "assets";
  core::Path sources = "src";
};

CLI::App& AddTransfer(CLI::App& app, const std::string& name, const std::string& purpose,
                      Arguments& arguments) {
  CLI::App& command = *app.add_subcommand(name, purpose);
  // IsMember tests against the map's keys, so the later at(arguments.kind) finds its entry.
  command.add_option("KIND", arguments.kind, "What the table holds")
      ->required()
      ->check(CLI::IsMember(tools::TableKinds()));
  return command;
}

void AddImport(CLI::App& app, Arguments& arguments) {
  CLI::App& command = AddTransfer(app, "import", "Turn a table into records", arguments);
  command.add_option("TABLE", arguments.table, "The CSV file to read")->required();
  command.add_option("FOLDER", arguments.folder, "Where the records go")->required();
  // Runs once the options are parsed and reads `arguments` by reference, so that object must
  // outlive the parse.
  command.callback(
      [&] { tools::TableKinds().at(arguments.kind).importTable(arguments.table, arguments.folder); });
}

void AddExport(CLI::App& app, Arguments& arguments) {
  CLI::App& command = AddTransfer(app, "export", "Turn records into a table", arguments);
  // The positional order is the reverse of import's: the source always comes first, then the
  // destination.
  command.add_option("FOLDER", arguments.folder, "Where the records are")->required();
  command.add_option("TABLE", arguments.table, "The CSV file to write")->required();
  command.callback(
      [&] { tools::TableKinds().at(arguments.kind).exportTable(arguments.folder, arguments.table); });
}

void AddCheck(CLI::App& app, Arguments& arguments) {
  CLI::App& command = *app.add_subcommand("check", "Check the records and their translations");
  command.add_option("ASSETS", arguments.assets, "The asset folder")->capture_default_str();
  command.add_option("SOURCES", arguments.sources, "The code that uses the keys")->capture_default_str();
  command.callback([&] { tools::CheckContent(arguments.assets, arguments.sources); });
}

int Run(int argc, char** argv) {
  Arguments arguments;
  CLI::App app("Moves Black Ledger's content to and from spreadsheets, and checks it.");
  app.require_subcommand(1);
  AddImport(app, arguments);
  AddExport(app, arguments);
  AddCheck(app, arguments);

  // The culture and the ErrorWatch must be in place before the parse, because the commands run
  // inside it.
  core::Culture::SetCurrent(core::Culture::FromEnvironment());
  tools::ErrorWatch errors;
  // Returns from Run on a parse error or a help request. Other exceptions pass through to main.
  CLI11_PARSE(app, argc, argv);
  return errors.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Held for the whole of main, so that the message logged in the catch block still reaches the
  // console.
  const core::Subscription console = core::LogToConsole(core::LogLevel::Info);
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    core::Log(core::LogLevel::Error, failure.what());
    return EXIT_FAILURE;
  }
}
