#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Clock.hpp"

namespace engine {

// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};

// A function that runs across frames; start it with Component::StartRoutine. It takes its parameters by
// value and is never a capturing lambda, since both would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    float wait = 0;
    bool waitsInRealTime = false;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    static void unhandled_exception() { throw; }

    std::suspend_always await_transform(NextFrame /*wait*/) { return WaitFor(0, false); }
    std::suspend_always await_transform(Seconds scaled) { return WaitFor(scaled.seconds, false); }
    std::suspend_always await_transform(RealSeconds real) { return WaitFor(real.seconds, true); }

    std::suspend_always WaitFor(float seconds, bool real) {
      wait = seconds;
      waitsInRealTime = real;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Routine() {
    if (coroutine) {
      coroutine.destroy();
    }
  }

 private:
  friend class Scheduler;
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

inline Routine RunNextFrame(std::function<void()> action) {
  co_await NextFrame{};
  action();
}

// Names a started routine. A routine that stops itself runs on to its next wait and ends there.
class RoutineHandle {
 public:
  // A handle for a routine about to start; a default handle names none.
  static RoutineHandle New() {
    RoutineHandle handle;
    handle.running = std::make_shared<bool>(true);
    return handle;
  }

  bool IsRunning() const { return running && *running; }
  void Stop() {
    if (running) {
      *running = false;
    }
  }

 private:
  std::shared_ptr<bool> running;
};

// Resumes routines, in the order in which they were started, when their waits are over.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock(clock) {}

  // Runs `routine` up to its first wait.
  void Start(Routine routine, const RoutineHandle& handle);

  void ResumeDue();
  void ForgetEnded();

 private:
  struct Task {
    Routine routine;
    RoutineHandle handle;
    double wakeTime = 0;
    std::uint64_t lastFrame = 0;
  };

  double TimeFor(const Task& task) const;
  void Resume(Task& task);

  const Clock& clock;
  std::vector<std::unique_ptr<Task>> tasks;
};

}  // namespace engine
