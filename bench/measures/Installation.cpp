#include "measures/Measures.hpp"
#include "rig/Pairs.hpp"
#include "rig/Process.hpp"
#include "rig/Timing.hpp"

namespace bench {
namespace {

double MillisecondsToFirstFrame(const auto& start) {
  const double before = Milliseconds(CLOCK_MONOTONIC);
  const Process process = start();
  process.AwaitFrame();
  return Milliseconds(CLOCK_MONOTONIC) - before;
}

}  // namespace

// Each start of the game comes right after one of the bare window, until the median of their ratios is
// settled.
void MeasureStart(const Run& run) {
  constexpr std::size_t fewest = 25;
  constexpr std::size_t most = 300;
  const core::TemporaryFolder data;
  Pairs starts;
  while (starts.Count() < fewest || (starts.Count() < most && !starts.Settled())) {
    const double bare = MillisecondsToFirstFrame(StartBareWindow);
    starts.Add(MillisecondsToFirstFrame([&] { return StartGame(run.prefix, data.Location()); }), bare);
  }
  run.table.AtMostTimes(1.8, "Start to a drawn menu / bare window", starts, "ms");
}

void MeasureInstalledSize(const Run& run) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.prefix)) {
    bytes += entry.is_regular_file() ? entry.file_size() : 0;
  }
  run.table.AtMost(25, "Installed size", static_cast<double>(bytes) / (1U << 20U), "MiB");
}

}  // namespace bench
