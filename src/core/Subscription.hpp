/*
 * Runs a stored function once, on End or on destruction; moving hands that duty over, and the
 * declared moves rule out copying.
 */
#pragma once

#include <functional>
#include <utility>

namespace core {

// Keeps a handler registered for as long as it lives.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unregister) : unregister(std::move(unregister)) {}
  Subscription(Subscription&& other) noexcept : unregister(std::exchange(other.unregister, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    End();
    unregister = std::exchange(other.unregister, nullptr);
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (unregister) {
      // Cleared before the call, so an End from within it finds nothing left to run.
      std::exchange(unregister, nullptr)();
    }
  }

 private:
  std::function<void()> unregister;
};

}  // namespace core
