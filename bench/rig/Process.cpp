/*
 * Runs other programs with a probe preloaded and their standard output tied to a pipe, on which
 * each presented frame arrives as one byte. The constructor spawns the program, AwaitFrame and
 * CountFrames take bytes off the pipe, and the destructor ends the program and reaps it.
 */
#include "rig/Process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "core/Error.hpp"

namespace bench {
namespace {

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  // One longer than `texts`, so that the last pointer stays null, as posix_spawn needs. The others
  // point into `texts`, which must outlive them.
  std::vector<char*> pointers(texts.size() + 1);
  std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
  return pointers;
}

std::vector<std::string> EnvironmentWithProbe() {
  std::vector<std::string> settings{"LD_PRELOAD=" PRESENT_PROBE};
  for (char** setting = environ; *setting != nullptr; ++setting) {
    settings.emplace_back(*setting);
  }
  return settings;
}

}  // namespace

double PeakMebibytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) {
      return kibibytes / 1024;
    }
  }
  throw core::Error("Cannot read the peak memory of process {}", process);
}

Process::Process(std::vector<std::string> command) : program(command.front()) {
  std::array<int, 2> ends{};
  // Close-on-exec keeps both ends out of the child, except for the copy that dup2 makes as its
  // standard output.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    throw core::Error("Cannot make a pipe for {}", program);
  }
  frames = ends[0];
  std::vector<std::string> environment = EnvironmentWithProbe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int failure = posix_spawn(&id, program.c_str(), &actions, nullptr, NullTerminated(command).data(),
                                  NullTerminated(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open, a read would wait forever after the child's death instead of
  // returning 0.
  close(ends[1]);
  if (failure != 0) {
    // No destructor runs for an object whose constructor throws.
    close(frames);
    throw core::Error("Cannot start {}", program);
  }
}

Process::~Process() {
  kill(id, SIGTERM);
  waitpid(id, nullptr, 0);
  close(frames);
}

void Process::AwaitFrame() const {
  if (char mark = 0; read(frames, &mark, 1) != 1) {
    throw core::Error("{} ended before its time", program);
  }
}

int Process::CountFrames() const {
  int count = 0;
  // The zero timeout ends the loop once the pipe is empty. A hung-up pipe also counts as ready,
  // and then AwaitFrame throws.
  for (pollfd waiting{frames, POLLIN, 0}; poll(&waiting, 1, 0) > 0; ++count) {
    AwaitFrame();
  }
  return count;
}

Process StartBareWindow() {
  return Process({BARE_WINDOW});
}

Process StartGame(const core::Path& prefix, const core::Path& dataFolder) {
  return Process({prefix / "bin/black-ledger", "--size", "1920x1080", "--data-dir", dataFolder});
}

}  // namespace bench
