#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Files.hpp"

namespace tools {

// How one kind of content moves between a table and a folder of records. Input that cannot be read throws
// or logs an error, and then nothing is written.
struct TableKind {
  std::function<void(const core::Path& table, const core::Path& folder)> importTable;

  // Logs a warning for each field that the table would not bring back.
  std::function<void(const core::Path& folder, const core::Path& table)> exportTable;
};

// By the name that the command line uses.
const std::map<std::string, TableKind>& TableKinds();

}  // namespace tools
