#include "engine/scene/Routine.hpp"

#include "core/Log.hpp"

namespace engine {

void Scheduler::Start(Routine routine, const RoutineHandle& handle) {
  tasks.push_back(std::make_unique<Task>(Task{std::move(routine), handle}));
  Resume(*tasks.back());
}

void Scheduler::ResumeDue() {
  // Frame times add up to a hair under a round wait, which must not cost a whole frame more.
  constexpr double tolerance = 1e-5;
  // NOLINTNEXTLINE(modernize-loop-convert): a routine may start others, which moves the list.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.handle.IsRunning() && task.lastFrame != clock.Frame() &&
        TimeFor(task) + tolerance >= task.wakeTime) {
      Resume(task);
    }
  }
}

void Scheduler::ForgetEnded() {
  std::erase_if(tasks, [](const auto& task) { return !task->handle.IsRunning(); });
}

double Scheduler::TimeFor(const Task& task) const {
  return task.routine.coroutine.promise().waitsInRealTime ? clock.RealTime() : clock.Time();
}

void Scheduler::Resume(Task& task) {
  try {
    task.routine.coroutine.resume();
  } catch (const std::exception& failure) {
    core::Log(core::LogLevel::Exception, fmt::format("A routine failed: {}", failure.what()));
    task.handle.Stop();
  }
  if (task.routine.coroutine.done()) {
    task.handle.Stop();
  }
  task.lastFrame = clock.Frame();
  task.wakeTime = TimeFor(task) + task.routine.coroutine.promise().wait;
}

}  // namespace engine
