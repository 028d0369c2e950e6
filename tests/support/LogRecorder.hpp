/*
 * Sorts log messages into a list for each level, for tests to check afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Log.hpp"

namespace tests {

// Keeps what is logged while it lives.
struct LogRecorder {
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

  // Declared last, so the lists exist before the first message and outlive the subscription. The
  // callback holds this, so a recorder must stay where it was made.
  core::Subscription recording = core::OnLog([this](core::LogLevel level, std::string_view message) {
    auto& list =
        level == core::LogLevel::Info ? infos : (level == core::LogLevel::Warning ? warnings : errors);
    list.emplace_back(message);
  });
};

}  // namespace tests
