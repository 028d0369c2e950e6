#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "core/Files.hpp"

namespace bench {

// The most memory that a process has had resident at once.
double PeakMebibytes(pid_t process);

// Another program, running for as long as this object lives, with a probe that reports the frames it
// presents.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id; }

  // Throws an Error when the program ends first.
  void AwaitFrame() const;

  // The frames presented since they were last counted or awaited.
  int CountFrames() const;

 private:
  std::string program;
  pid_t id = 0;
  int frames = -1;  // The pipe from the probe.
};

Process StartBareWindow();
Process StartGame(const core::Path& prefix, const core::Path& dataFolder);

}  // namespace bench
