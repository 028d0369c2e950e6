#pragma once

#include <ctime>

#include "core/Files.hpp"
#include "rig/Table.hpp"

namespace bench {

// What a measure works with.
struct Run {
  Table& table;
  core::Path prefix;  // Where the game is installed.
  clockid_t clock;    // For frames and games.
};

// docs/performance.md says how each is taken.
void MeasureMemory(const Run& run);
void MeasureFrames(const Run& run);
void MeasureStart(const Run& run);
void MeasureStillness(const Run& run);
void MeasureTicks(const Run& run);
void MeasureWholeGame(const Run& run);
void MeasureInstalledSize(const Run& run);

}  // namespace bench
