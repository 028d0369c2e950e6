/*
 * Numbers the lines of a script, hands the commands among them to RunCommand and puts the place in
 * front of any error that comes back.
 */
#include "playtest/driver/Script.hpp"

#include <fstream>
#include <iostream>

#include "core/Strings.hpp"

namespace playtest {
namespace {

void RunLines(Driver& driver, std::istream& script, const core::Path& name, std::ostream& out) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    ++number;
    const std::string_view line = core::Trim(text);
    try {
      if (!line.empty() && !line.starts_with('#')) {
        RunCommand(driver, line, out, name.parent_path());
      }
    } catch (const std::exception& failure) {
      // Each enclosing script adds its own place: "main:3: include sub: sub:7: wait x: expected a
      // number, not 'x'".
      throw core::Error("{}:{}: {}: {}", name.string(), number, line, failure.what());
    }
  }
}

}  // namespace

void RunScript(Driver& driver, const core::Path& file, std::ostream& out) {
  if (file == "-") {
    RunLines(driver, std::cin, "stdin", out);
  } else if (std::ifstream script(file); script) {
    RunLines(driver, script, file, out);
  } else {
    throw core::Error("{}: cannot be read", file.string());
  }
}

}  // namespace playtest
