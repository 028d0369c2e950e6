/*
 * Answers every post with the chosen status and records it, so that tests can see what a client
 * really sent. The server listens on a thread of its own. Tests set status and stalls from
 * outside, which is why both are atomic, and read copies of the posts under a lock.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests {

// A real web server that only this machine can reach. It keeps what is posted to it.
class LoopbackServer {
 public:
  struct Posted {
    std::string path;
    std::string contentType;
    std::string body;
    int status = 0;
  };

  explicit LoopbackServer(int chosenPort = 0) : port(chosenPort) {
    // Keeps a client that heeds this variable from going through a proxy to reach the local
    // address.
    setenv("no_proxy", address, 1);
    server.Post(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    if (port == 0) {
      port = server.bind_to_any_port(address);
    } else {
      server.bind_to_port(address, port);
    }
    listener = std::jthread([this] { server.listen_after_bind(); });
    // Returns only when the server is running, so a test may post at once.
    while (!server.is_running()) {
      std::this_thread::yield();
    }
  }

  ~LoopbackServer() {
    // Cleared first, since a handler still held in its loop would keep the server from finishing.
    stalls = false;
    server.stop();
  }

  std::atomic<int> status = 204;
  std::atomic<bool> stalls = false;  // Keeps the answer back for as long as it is set.

  int Port() const { return port; }
  std::string Url() const { return std::string("http://") + address + ":" + std::to_string(port) + "/hook"; }

  std::vector<Posted> Received() {
    const std::scoped_lock guard(lock);
    return received;
  }

 private:
  static constexpr const char* address = "127.0.0.1";

  void Answer(const httplib::Request& request, httplib::Response& response) {
    response.status = status;
    response.set_header("Location", "/elsewhere");
    std::unique_lock guard(lock);
    received.push_back(
        {request.path, request.get_header_value("Content-Type"), request.body, response.status});
    // Released before the wait, or Received() would block for as long as the server stalls.
    guard.unlock();
    while (stalls) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  int port;
  std::mutex lock;
  std::vector<Posted> received;
  httplib::Server server;
  // Declared last, so it is joined before the server it runs is destroyed.
  std::jthread listener;
};

}  // namespace tests
