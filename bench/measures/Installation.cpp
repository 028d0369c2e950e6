#include "measures/Measures.hpp"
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

void MeasureStart(const Run& run) {
  constexpr int starts = 25;
  const core::TemporaryFolder data;
  Best bare;
  Best game;
  for (int start = 0; start < starts; ++start) {
    bare.Offer(MillisecondsToFirstFrame(StartBareWindow));
    game.Offer(MillisecondsToFirstFrame([&] { return StartGame(run.prefix, data.Location()); }));
  }
  run.table.AtMostTimes(1.8, "Start to a drawn menu / bare window",
                        {game.milliseconds, bare.milliseconds, "ms"});
}

void MeasureInstalledSize(const Run& run) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.prefix)) {
    bytes += entry.is_regular_file() ? entry.file_size() : 0;
  }
  run.table.AtMost(25, "Installed size", static_cast<double>(bytes) / (1U << 20U), "MiB");
}

}  // namespace bench
