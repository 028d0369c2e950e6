/*
 * Gives tests a temporary folder in which paths and files are named relative to its location.
 */
#pragma once

#include <string_view>

#include "core/Files.hpp"

namespace tests {

// A temporary folder to fill with files.
struct ScratchFolder : core::TemporaryFolder {
  core::Path operator/(const core::Path& name) const { return Location() / name; }

  // Makes missing parent folders first, so a name such as src/Menu.cpp works at once, and returns
  // the full path.
  core::Path Write(const core::Path& name, std::string_view content) const {
    core::Path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    core::WriteFile(file, content);
    return file;
  }
};

}  // namespace tests
