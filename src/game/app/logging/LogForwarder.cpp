/*
 * Turns log lines into records on whichever thread logs them and puts them in a bounded queue. A
 * flush starts when the queue holds a full batch, when the interval has run out, on pause and on
 * quit, and does nothing while a request is in flight. TakeAnswer, called from Update and
 * OnAppQuit, then erases what was accepted, while a refused batch stays at the head for a later
 * flush. The lock is recursive because FlushIfFull calls Flush while holding it.
 */
#include "game/app/logging/LogForwarder.hpp"

#include <algorithm>
#include <random>

#include "core/Record.hpp"
#include "core/Sha256.hpp"
#include "core/Strings.hpp"

namespace game {
namespace {

constexpr std::size_t longestMessage = 2000;
constexpr std::size_t longestStack = 8000;
constexpr std::size_t longestQueue = 1000;
constexpr std::chrono::seconds patienceAtQuit{1};
constexpr int firstRefusingStatus = 300;

template <class T>
struct Wrapper {
  std::vector<T> items;

  static void Fields(auto& self, auto field) { field("items", self.items); }
};

std::string NewSessionId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

// The endpoint knows three types, so information goes out as an error.
const char* EntryType(core::LogLevel level) {
  if (level == core::LogLevel::Exception) {
    return "Exception";
  }
  return level == core::LogLevel::Warning ? "Warning" : "Error";
}

std::int64_t UnixTime() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
}

}  // namespace

LogForwarder::LogForwarder(engine::Object& owner, engine::Http& http, Configuration::Logging settings,
                           engine::SystemInfo system, core::LogBacklog* early)
    : Component(owner),
      http(http),
      settings(std::move(settings)),
      system(std::move(system)),
      sessionId(NewSessionId()),
      // From construction on, so that it also hears the components created before it.
      listening(core::OnLogLine([this](const core::LogLine& line) { HandleLine(line); })) {
  // Runs after every member is built, because a released line takes the same way as a live one and
  // may already fill a batch and start a request.
  if (early != nullptr) {
    early->Release([this](const core::LogLine& line) { HandleLine(line); });
  }
}

void LogForwarder::HandleLine(const core::LogLine& line) {
  HandleLog(line.message, line.stack, line.level);
}

void LogForwarder::HandleLog(std::string_view condition, std::string_view stackTrace, core::LogLevel level) {
  if (level == core::LogLevel::Warning && !settings.includeWarnings) {
    return;
  }
  // The fingerprint is taken from the uncut texts, so two messages that differ only beyond the cut
  // still get different ones. The build is part of it, the session is not.
  Enqueue({EntryType(level), Trunc(condition, longestMessage), Trunc(stackTrace, longestStack),
           core::Sha256(fmt::format("{}|{}|{}", condition, stackTrace, system.buildGuid)), system, sessionId,
           UnixTime()});
  FlushIfFull();
}

void LogForwarder::Flush() {
  const std::scoped_lock guard(lock);
  if (settings.makeWebhookUrl.empty() || queue.empty() || request) {
    return;
  }
  carried = std::min<std::ptrdiff_t>(settings.batchSize, std::ssize(queue));
  const Wrapper<LogEntry> batch{{queue.begin(), queue.begin() + carried}};
  request =
      http.Post(settings.makeWebhookUrl, "application/json", core::ToJson(batch, core::JsonLayout::Compact));
}

std::string LogForwarder::Trunc(std::string_view text, std::size_t max) {
  constexpr char32_t lastSingleUnit = 0xFFFF;
  const std::string valid = core::ValidUtf8(text);
  std::size_t units = 0;
  std::size_t fitting = 0;
  // A character takes at least one unit, so the first `max` characters are enough to look at. With
  // max 3, a letter and two emoji bring `units` to 1, 3 and 5, so `fitting` ends at 2 and no
  // surrogate pair is split.
  for (const char32_t character : core::CodePoints(core::FirstCharacters(valid, max))) {
    units += character > lastSingleUnit ? 2 : 1;
    fitting += units <= max ? 1 : 0;
  }
  return std::string(core::FirstCharacters(valid, fitting));
}

void LogForwarder::OnCreate() {
  nextFlushTime = Time().RealTime() + settings.flushIntervalSeconds;
}

void LogForwarder::Update() {
  if (TakeAnswer(std::chrono::steady_clock::now())) {
    FlushIfFull();
  }
  if (Time().RealTime() >= nextFlushTime) {
    nextFlushTime = Time().RealTime() + settings.flushIntervalSeconds;
    Flush();
  }
}

void LogForwarder::OnAppPaused(bool appPaused) {
  if (appPaused) {
    Flush();
  }
}

void LogForwarder::OnAppQuit() {
  const auto deadline = std::chrono::steady_clock::now() + patienceAtQuit;
  TakeAnswer(deadline);
  do {
    Flush();
  } while (TakeAnswer(deadline) && std::chrono::steady_clock::now() < deadline);
}

void LogForwarder::Enqueue(LogEntry entry) {
  const std::scoped_lock guard(lock);
  queue.push_back(std::move(entry));
  if (queue.size() > longestQueue) {
    queue.pop_front();
    // The dropped record may belong to the request in flight. If 50 are carried and one is
    // dropped, acceptance must erase only the other 49, or it would take an unsent record with
    // them.
    carried = std::max<std::ptrdiff_t>(carried - 1, 0);
  }
}

void LogForwarder::FlushIfFull() {
  const std::scoped_lock guard(lock);
  if (std::ssize(queue) >= settings.batchSize) {
    Flush();
  }
}

bool LogForwarder::TakeAnswer(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock guard(lock);
  engine::HttpRequest* inFlight = request.get();
  // Waiting with the lock held would block every thread that logs. The pointer stays valid
  // meanwhile, since only this method resets the request and Flush starts no second one.
  guard.unlock();
  if (inFlight == nullptr || !inFlight->WaitUntil(deadline)) {
    return false;
  }
  const std::optional<int> status = inFlight->Status();
  const bool accepted = status && *status < firstRefusingStatus;
  guard.lock();
  if (accepted) {
    queue.erase(queue.begin(), queue.begin() + carried);
  }
  request.reset();
  return accepted;
}

}  // namespace game
