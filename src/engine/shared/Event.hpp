#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Subscription.hpp"

namespace engine {

// Calls its handlers in the order in which they subscribed. Handlers may come and go during a raise: one
// that leaves is not called again, and one that joins waits for the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Components use Component::Listen, which keeps the subscription for them.
  core::Subscription Subscribe(Handler handler) {
    if (raising == 0) {
      std::erase_if(slots, [](const auto& slot) { return !slot->listening; });
    }
    const auto& slot = slots.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    return core::Subscription([slot] { slot->listening = false; });
  }

  void Raise(Args... args) {
    const Raising guard(raising);
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
      if (Slot& slot = *slots[i]; slot.listening) {
        slot.handler(args...);
      }
    }
  }

 private:
  struct Slot {
    Handler handler;
    bool listening = true;
  };

  struct Raising {
    explicit Raising(int& depth) : depth(++depth) {}
    ~Raising() { --depth; }
    int& depth;
  };

  std::vector<std::shared_ptr<Slot>> slots;
  int raising = 0;
};

using VoidEvent = Event<>;
using BoolEvent = Event<bool>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;
using StringEvent = Event<std::string>;

}  // namespace engine
