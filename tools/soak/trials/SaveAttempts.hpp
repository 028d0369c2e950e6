#pragma once

#include <cstddef>
#include <limits>

#include "playtest/driver/Driver.hpp"

// Each of these saves the game in a copy of this process, and so leaves the game itself as it was.

namespace soak {

struct TracedSave {
  int steps = 0;  // Each entry to a system call and each return from one.
  bool killed = false;
};

// Files change only in system calls, so a kill at one of those steps is a kill at any moment.
TracedSave SaveUntilKilled(playtest::Driver& game, int lastStep = std::numeric_limits<int>::max());

// No file can grow beyond `room` bytes. Returns whether the game logged an error.
bool SaveWithLittleRoom(playtest::Driver& game, std::size_t room);

}  // namespace soak
