#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A request under way. Destroying it abandons it without waiting for the server.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Whether it has ended by then; a deadline that has passed only asks.
  virtual bool WaitUntil(std::chrono::steady_clock::time_point deadline) = 0;

  // Once it has ended: the response code, or nothing when no answer came.
  virtual std::optional<int> Status() const = 0;
};

// Talks to web servers in the background.
class Http {
 public:
  virtual ~Http() = default;

  // Returns at once and logs nothing. Any thread may call it.
  virtual std::unique_ptr<HttpRequest> Post(std::string url, std::string contentType, std::string body) = 0;
};

}  // namespace engine
