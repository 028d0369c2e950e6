#pragma once

#include <cstdint>
#include <functional>

#include "core/Files.hpp"
#include "soak/monkey/Tally.hpp"

namespace soak {

// One seeded run, with a folder of its own for whatever would show why it failed. It fails by throwing.
struct Trial {
  std::uint32_t seed;
  core::Path folder;
  Tally tally;

  // Printed if the trial fails.
  core::Path ScriptFile() const { return folder / "replay.play"; }
};

struct Series {
  std::uint32_t firstSeed = 1;
  int count = 1;
  int jobs = 1;
  core::Path findings = "findings";  // Keeps the folders of the trials that failed.
};

struct Outcome {
  int failures = 0;
  Tally tally;
};

// Gives each trial a process of its own, so that a crash, a hang or a leak is laid at one seed's door.
Outcome RunTrials(const Series& series, const std::function<void(Trial&)>& run);

}  // namespace soak
