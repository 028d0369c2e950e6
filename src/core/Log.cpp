/*
 * Passes each message to the subscribed handlers, on the logging thread and under one mutex.
 * Subscribe adds a handler to a list and returns the Subscription that can erase it. Log serves
 * the plain handlers first, then the line handlers, which also get a stack. LogBacklog is itself a
 * line handler that copies lines until Release hands them on.
 */
#include "core/Log.hpp"

#include <array>
#include <cstdio>
#include <list>

#include "core/CallStack.hpp"

namespace core {
namespace {

constexpr std::size_t longestBacklog = 256;

std::mutex logMutex;
// A list keeps the other iterators valid when an entry is added or erased, and each subscription
// holds one.
std::list<LogHandler> logHandlers;
std::list<LogLineHandler> lineHandlers;

template <class Handler>
Subscription Subscribe(std::list<Handler>& handlers, Handler handler) {
  const std::scoped_lock lock(logMutex);
  return Subscription([&handlers, entry = handlers.insert(handlers.end(), std::move(handler))] {
    const std::scoped_lock eraseLock(logMutex);
    handlers.erase(entry);
  });
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(logMutex);
  for (const LogHandler& handler : logHandlers) {
    handler(level, message);
  }
  if (lineHandlers.empty()) {
    return;
  }
  // Log itself, and the formatting function of the level that called it, are left out.
  constexpr int loggingFrames = 2;
  // The stack is walked only for warnings and worse, and only when a line handler exists to
  // receive it.
  const std::string stack = level >= LogLevel::Warning ? CallerStack(loggingFrames) : "";
  for (const LogLineHandler& handler : lineHandlers) {
    handler({level, message, stack});
  }
}

Subscription OnLog(LogHandler handler) {
  return Subscribe(logHandlers, std::move(handler));
}

Subscription OnLogLine(LogLineHandler handler) {
  return Subscribe(lineHandlers, std::move(handler));
}

LogBacklog::LogBacklog()
    : keeping(OnLogLine([this](const LogLine& line) {
        const std::scoped_lock lock(mutex);
        if (lines.size() < longestBacklog) {
          // The views in a line end with the Log call, so the texts are copied. Once 256 lines are
          // kept, later ones are dropped.
          lines.push_back({line.level, std::string(line.message), std::string(line.stack)});
        }
      })) {}

void LogBacklog::Release(const LogLineHandler& handler) {
  // This comes before the lock below: erasing the handler takes logMutex, and Log already holds
  // logMutex when it waits for this object's mutex, so the opposite order could deadlock.
  keeping.End();
  std::vector<KeptLine> kept;
  {
    const std::scoped_lock lock(mutex);
    kept.swap(lines);
  }
  for (const KeptLine& line : kept) {
    handler({line.level, line.message, line.stack});
  }
}

Subscription LogToConsole(LogLevel lowest) {
  return OnLog([lowest](LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the names must follow the order of the enum.
    constexpr std::array names{"info", "warning", "error", "exception"};
    if (level >= lowest) {
      std::fputs(fmt::format("{}: {}\n", names.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
    }
  });
}

}  // namespace core
