#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "core/Subscription.hpp"

namespace core {

enum class LogLevel { Info, Warning, Error, Exception };

using LogHandler = std::function<void(LogLevel, std::string_view message)>;

// Any thread may log. Handlers run on that thread, one message at a time, and must not log themselves.
void Log(LogLevel level, std::string_view message);
Subscription OnLog(LogHandler handler);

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
