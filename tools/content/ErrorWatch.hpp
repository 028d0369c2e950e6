#pragma once

#include "core/Log.hpp"

namespace tools {

// Notes whether an error is logged while it lives. The game's loaders log and carry on; a tool must not.
struct ErrorWatch {
  bool failed = false;

  core::Subscription watching = core::OnLog(
      [this](core::LogLevel level, std::string_view) { failed = failed || level >= core::LogLevel::Error; });
};

}  // namespace tools
