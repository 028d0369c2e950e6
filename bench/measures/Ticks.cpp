#include <benchmark/benchmark.h>

#include <map>

#include "game/scenes/WorldBuilder.hpp"
#include "game/world/GameManager.hpp"
#include "measures/Measures.hpp"
#include "rig/Pairs.hpp"
#include "rig/Situations.hpp"

namespace bench {
namespace {

// The rules alone: a screen would add the same cost to both sides, and flatter the ratio.
void LoadWorlds(playtest::Driver& game, std::int64_t count) {
  constexpr int scene = 99;
  std::vector<game::World> worlds;
  game.Runtime().tree.SetScene(scene, [&](engine::Object& root) {
    root.Add<game::GameManager>();
    while (std::ssize(worlds) < count) {
      worlds.push_back(game::BuildWorld(root));
    }
  });
  game.Runtime().tree.LoadScene(scene);
  game.Frame();
  for (const game::World& world : worlds) {
    BuildEmpire(game.Shared(), world.regions);
  }
}

void Tick(benchmark::State& state) {
  playtest::Driver game;
  LoadWorlds(game, state.range());

  // Every frame is a tick, and no region is ever secured, which would excuse it from most of its turn.
  game::Shared& shared = game.Shared();
  shared.tickTime.Set(0);
  shared.controlGainPerTick.Set(0);
  shared.paused.Set(false);
  game.Frame();

  const int before = shared.ticksRun.Value();
  while (state.KeepRunning()) {
    game.Frame();
  }
  if (shared.ticksRun.Value() - before != state.iterations()) {
    throw core::Error("The game did not tick in every frame");
  }
}

// Keeps the processor time of the last run for each number of worlds.
struct TickReporter final : benchmark::BenchmarkReporter {
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      byWorlds[run.run_name.args] = run.GetAdjustedCPUTime();
    }
  }

  double Microseconds(const std::string& worlds) const { return byWorlds.at(worlds) * 1000; }

  std::map<std::string, double> byWorlds;
};

BENCHMARK(Tick)->Arg(1)->Arg(10)->Iterations(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// Each round ticks one world and then ten, until the median of their ratios is settled.
void MeasureTicks(const Run& run) {
  constexpr std::size_t fewest = 15;
  constexpr std::size_t most = 60;
  TickReporter times;
  Pairs rounds;
  while (rounds.Count() < fewest || (rounds.Count() < most && !rounds.Settled())) {
    benchmark::RunSpecifiedBenchmarks(&times);
    rounds.Add(times.Microseconds("10"), times.Microseconds("1"));
  }
  run.table.AtMostTimes(12, "A tick of ten worlds / of one", rounds, "µs");
}

}  // namespace bench
