/*
 * Checks that screens on which nothing moves cost next to nothing, in redraws and in processor
 * time. The menu is watched from outside, in the installed game as a child process; the other
 * screens run inside this process, on a Display. For those the redraws are counted first, over
 * frames stepped by hand. Only then does the real loop run, with a Watcher in the object tree that
 * takes two clock readings and ends the loop.
 */
#include <optional>
#include <thread>

#include "game/world/GameManager.hpp"
#include "measures/Measures.hpp"
#include "platform/audio/SdlAudioDevice.hpp"
#include "rig/Display.hpp"
#include "rig/Process.hpp"
#include "rig/Situations.hpp"
#include "rig/Timing.hpp"

namespace bench {
namespace {

constexpr std::chrono::seconds watchedTime{6};

struct StillScreen {
  std::string_view name;
  void (*open)(playtest::Driver& game);
};

// Once supplies flow, the map's stripes slide even while it is paused, so this is before the first tick.
void OpenPausedMap(playtest::Driver& game) {
  StartNewGame(game);
  BuildEmpire(game.Shared(), game::GameManager::GetAllRegions());
}

void OpenSettingsOverMap(playtest::Driver& game) {
  OpenPausedMap(game);
  game.Tap("Settings");
}

void OpenEventOverBusiestMap(playtest::Driver& game) {
  StartBusiestMap(game);
  OpenEvent(game);
}

void OpenUpgradesOverBusiestMap(playtest::Driver& game) {
  StartBusiestMap(game);
  game.Tap("Upgrades");
}

constexpr StillScreen stillScreens[] = {{"paused map", OpenPausedMap},
                                        {"settings", OpenSettingsOverMap},
                                        {"event", OpenEventOverBusiestMap},
                                        {"upgrades", OpenUpgradesOverBusiestMap}};

// One timing is nested in the other so that both cover the same wait: 60 ms busy in 6000 ms passed
// gives 1. Several busy threads can push it past 100.
double PercentOfACoreDuring(const auto& wait, clockid_t process) {
  double busy = 0;
  const double passed = MillisecondsOf(CLOCK_MONOTONIC, [&] { busy = MillisecondsOf(process, wait); });
  return 100 * busy / passed;
}

void ReportStillness(Table& table, std::string_view screen, int redraws, double percent) {
  table.AtMost(0, fmt::format("Still {}: redraws", screen), redraws, "frames");
  table.AtMost(1.5, fmt::format("Still {}: share of a core", screen), percent, "%");
}

void WatchMenu(const Run& run) {
  const core::TemporaryFolder data;
  const Process game = StartGame(run.prefix, data.Location());
  game.AwaitFrame();
  std::this_thread::sleep_for(watchedTime / 3);
  // The result is dropped on purpose: this empties the pipe, so that the next count holds only
  // frames presented during the watch.
  game.CountFrames();

  clockid_t clock{};
  // The child's own processor clock; this process merely sleeps meanwhile.
  clock_getcpuclockid(game.Id(), &clock);
  const double percent = PercentOfACoreDuring([] { std::this_thread::sleep_for(watchedTime); }, clock);
  ReportStillness(run.table, "menu", game.CountFrames(), percent);
}

// Watches the real main loop as the menu is watched: from a third of the watch after it starts, when it has
// long since stood still, for the whole watch; then ends the loop.
class Watcher final : public engine::Component {
 public:
  using Component::Component;

  // Call this only after Update has ended the loop, since both readings must have been taken.
  double PercentOfACore() const { return 100 * (last.busy - first->busy) / (last.passed - first->passed); }

 private:
  struct Reading {
    double busy = 0;
    double passed = 0;
  };

  static Reading Now() { return {Milliseconds(CLOCK_PROCESS_CPUTIME_ID), Milliseconds(CLOCK_MONOTONIC)}; }

  void Update() override {
    const auto now = std::chrono::steady_clock::now();
    // With a watch of six seconds, the first reading comes two seconds after construction and the
    // last at eight. An empty `first` tells the two stages apart.
    if (!first && now >= start) {
      first = Now();
    } else if (first && now >= start + watchedTime) {
      last = Now();
      Tree().RequestQuit();
    }
  }

  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now() + watchedTime / 3;
  std::optional<Reading> first;
  Reading last;
};

void WatchInGame(Table& table, const StillScreen& screen) {
  constexpr int countedFrames = 120;
  // Declared before the game that is given its address, so that it is destroyed after it.
  platform::SdlAudioDevice audio;
  playtest::Driver game({.audio = &audio});
  screen.open(game);
  game.Wait(10);

  Display display(game);
  display.Settle();
  int redraws = 0;
  for (int frame = 0; frame < countedFrames; ++frame) {
    redraws += display.Frame() ? 1 : 0;
  }
  // Added after the counted frames, since its waiting time runs from its construction.
  const Watcher& watcher = game.Top().Add<Watcher>();
  display.loop.Run();
  ReportStillness(table, screen.name, redraws, watcher.PercentOfACore());
}

}  // namespace

void MeasureStillness(const Run& run) {
  WatchMenu(run);
  for (const StillScreen& screen : stillScreens) {
    WatchInGame(run.table, screen);
  }
}

}  // namespace bench
