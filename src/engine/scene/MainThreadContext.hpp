#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {

// Takes actions from any thread and runs them, in order, in its next update.
class MainThreadContext final : public Component {
 public:
  using Component::Component;

  void Post(std::function<void()> action) {
    const std::scoped_lock guard(lock);
    posted.push_back(std::move(action));
  }

 private:
  void Update() override {
    std::unique_lock guard(lock);
    const auto due = std::exchange(posted, {});
    guard.unlock();
    for (const auto& action : due) {
      action();
    }
  }

  std::mutex lock;
  std::vector<std::function<void()>> posted;
};

}  // namespace engine
