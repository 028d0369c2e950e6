#pragma once

#include <chrono>
#include <deque>
#include <mutex>

#include "core/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/services/Http.hpp"
#include "engine/services/SystemInfo.hpp"
#include "game/app/Configuration.hpp"

namespace game {

// Posts the app's log to an endpoint in batches, one request at a time. A record leaves the queue once the
// endpoint has accepted it. The forwarder itself logs nothing, so a failing endpoint cannot feed the queue.
class LogForwarder final : public engine::Component {
 public:
  // Lines logged before it, which `early` kept, go out first.
  LogForwarder(engine::Object& owner, engine::Http& http, Configuration::Logging settings,
               engine::SystemInfo system, core::LogBacklog* early = nullptr);

  // Any thread may call these two.
  void HandleLog(std::string_view condition, std::string_view stackTrace, core::LogLevel level);
  void Flush();

  // As much of `text` as fits in `max` UTF-16 code units, in whole characters of valid UTF-8.
  static std::string Trunc(std::string_view text, std::size_t max);

 private:
  struct LogEntry {
    std::string type;
    std::string message;
    std::string stack;
    std::string fingerprint;
    engine::SystemInfo system;
    std::string sessionId;
    std::int64_t unixTime = 0;

    static void Fields(auto& self, auto field) {
      field("type", self.type);
      field("message", self.message);
      field("stack", self.stack);
      field("fingerprint", self.fingerprint);
      field("appVersion", self.system.appVersion);
      field("buildGuid", self.system.buildGuid);
      field("os", self.system.os);
      field("device", self.system.device);
      field("sessionId", self.sessionId);
      field("unixTime", self.unixTime);
    }
  };

  void OnCreate() override;
  void Update() override;
  void OnAppPaused(bool appPaused) override;
  void OnAppQuit() override;
  void OnDestroy() override { listening.End(); }

  void HandleLine(const core::LogLine& line);
  void Enqueue(LogEntry entry);
  void FlushIfFull();

  // Ends the request in flight if it is answered by `deadline`; true when it was accepted.
  bool TakeAnswer(std::chrono::steady_clock::time_point deadline);

  engine::Http& http;
  const Configuration::Logging settings;
  const engine::SystemInfo system;
  const std::string sessionId;
  double nextFlushTime = 0;

  std::recursive_mutex lock;  // Guards the three below.
  std::deque<LogEntry> queue;
  std::unique_ptr<engine::HttpRequest> request;  // Begun by any thread, ended only by the main one.
  std::ptrdiff_t carried = 0;                    // How many at the head of the queue are in that request.

  core::Subscription listening;
};

}  // namespace game
