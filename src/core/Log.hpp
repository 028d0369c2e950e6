#pragma once

#include <fmt/core.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Subscription.hpp"

namespace core {

enum class LogLevel { Info, Warning, Error, Exception };

using LogHandler = std::function<void(LogLevel, std::string_view message)>;

// A message with the stack of the code that logged it, which only warnings and worse carry.
struct LogLine {
  LogLevel level;
  std::string_view message;
  std::string_view stack;
};

using LogLineHandler = std::function<void(const LogLine&)>;

// Any thread may log. Handlers run on that thread, one message at a time, and must not log themselves.
void Log(LogLevel level, std::string_view message);
Subscription OnLog(LogHandler handler);
Subscription OnLogLine(LogLineHandler handler);

// Keeps what is logged while it lives, up to a limit, for a handler that only comes later: the lines of
// the start, before the app has built whatever sends them on.
class LogBacklog {
 public:
  LogBacklog();

  // Hands every kept line to `handler`, oldest first, and keeps no more.
  void Release(const LogLineHandler& handler);

 private:
  struct KeptLine {
    LogLevel level;
    std::string message;
    std::string stack;
  };

  std::mutex mutex;  // Guards the lines.
  std::vector<KeptLine> lines;
  Subscription keeping;
};

// Prints every message of at least the given level to standard error.
Subscription LogToConsole(LogLevel lowest);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace core
