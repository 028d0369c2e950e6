#include "core/Log.hpp"

#include <array>
#include <cstdio>
#include <list>
#include <mutex>

namespace core {
namespace {

std::mutex logMutex;
std::list<LogHandler> logHandlers;

}  // namespace

void Log(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(logMutex);
  for (const LogHandler& handler : logHandlers) {
    handler(level, message);
  }
}

Subscription OnLog(LogHandler handler) {
  const std::scoped_lock lock(logMutex);
  return Subscription([entry = logHandlers.insert(logHandlers.end(), std::move(handler))] {
    const std::scoped_lock eraseLock(logMutex);
    logHandlers.erase(entry);
  });
}

Subscription LogToConsole(LogLevel lowest) {
  return OnLog([lowest](LogLevel level, std::string_view message) {
    constexpr std::array names{"info", "warning", "error", "exception"};
    if (level >= lowest) {
      std::fputs(fmt::format("{}: {}\n", names.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
    }
  });
}

}  // namespace core
