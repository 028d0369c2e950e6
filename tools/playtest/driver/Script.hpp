#pragma once

#include <iosfwd>

#include "playtest/driver/Driver.hpp"

namespace playtest {

// Runs the script in `file`, or on standard input for "-": one command a line, with blank lines and those
// that begin with "#" left out. Throws a core::Error that names the first line to fail.
void RunScript(Driver& driver, const core::Path& file, std::ostream& out);

// Runs one command; `folder` is where an included script is looked for.
void RunCommand(Driver& driver, std::string_view line, std::ostream& out, const core::Path& folder = {});

// A line on each command.
std::string CommandHelp();

}  // namespace playtest
