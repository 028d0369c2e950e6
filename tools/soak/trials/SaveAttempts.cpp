/*
 * Forks the process and lets the child save, while the parent watches how it ends. The child
 * reports through its exit status whether an error was logged. One kind of attempt steps the child
 * from system call to system call and may kill it on the way, the other caps the size of its
 * files.
 */
#include "soak/trials/SaveAttempts.hpp"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/Error.hpp"
#include "core/Log.hpp"

namespace soak {
namespace {

// Exit statuses that no sanitizer uses.
constexpr int savedQuietly = 0;
constexpr int savedWithError = 100;

pid_t StartSaving(playtest::Driver& game, const std::function<void()>& prepare) {
  const pid_t child = fork();
  if (child < 0) {
    throw core::Error("no process could be started");
  }
  if (child == 0) {
    int status = savedQuietly;
    // Once an error has been logged, later messages of a lower level do not reset the status.
    const core::Subscription listening = core::OnLog([&status](core::LogLevel level, std::string_view) {
      status = level >= core::LogLevel::Error ? savedWithError : status;
    });
    prepare();
    game.Runtime().SetAppPaused(true);
    // Skips the exit handlers and the flushing of streams, so output buffered before the fork is
    // not written twice.
    _exit(status);
  }
  return child;
}

int AwaitStatus(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

bool ExitedWith(int status, int code) {
  return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

}  // namespace

TracedSave SaveUntilKilled(playtest::Driver& game, int lastStep) {
  const pid_t child = StartSaving(game, [] {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
      _exit(EXIT_FAILURE);
    }
    // Stops the child before it saves, so that the parent has hold of it from the first system
    // call on.
    raise(SIGSTOP);
  });
  int steps = 0;
  int status = AwaitStatus(child);
  for (; WIFSTOPPED(status) && steps < lastStep; ++steps) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    status = AwaitStatus(child);
  }
  // The status is not updated after the kill, so it still tells below that the child was stopped
  // and not finished.
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);
    AwaitStatus(child);
  } else if (!ExitedWith(status, savedQuietly)) {
    throw core::Error("an undisturbed save failed, or could not be traced");
  }
  return {steps, WIFSTOPPED(status)};
}

bool SaveWithLittleRoom(playtest::Driver& game, std::size_t room) {
  const int status = AwaitStatus(StartSaving(game, [room] {
    const rlimit limit{room, room};
    // By default this signal would end the process. Ignored, it lets the write fail with an error
    // that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
  }));
  if (!ExitedWith(status, savedQuietly) && !ExitedWith(status, savedWithError)) {
    throw core::Error("the game crashed with room for {} bytes", room);
  }
  return ExitedWith(status, savedWithError);
}

}  // namespace soak
