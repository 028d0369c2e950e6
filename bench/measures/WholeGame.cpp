#include <malloc.h>
#include <unistd.h>

#include <array>

#include "balance/players/CarefulPlayer.hpp"
#include "balance/trial/Game.hpp"
#include "game/world/TimeManager.hpp"
#include "measures/Measures.hpp"
#include "platform/audio/SdlAudioDevice.hpp"
#include "rig/Display.hpp"
#include "rig/Process.hpp"
#include "rig/Situations.hpp"
#include "rig/Timing.hpp"

namespace bench {
namespace {

constexpr int restarts = 20;

void RequireAnEnding(balance::Outcome outcome) {
  if (outcome == balance::Outcome::Undecided) {
    throw core::Error("The careful player did not reach the end of a game");
  }
}

double FastTickSeconds() {
  playtest::Driver game;
  StartNewGame(game);
  return game.Find<game::TimeManager>().fastTime;
}

double BareWindowMebibytes() {
  const Process bare = StartBareWindow();
  bare.AwaitFrame();
  return PeakMebibytes(bare.Id());
}

// Every screen but the running map pauses the game, so all of them are drawn, and the map now and then.
void PlayOnDisplay(playtest::Driver& game, Display& display) {
  constexpr int ticksBetweenMapFrames = 20;
  const core::Subscription drawing = game.frameEnded.Subscribe([&] {
    if (game.Shared().paused.Value() || game.Shared().ticksRun.Value() % ticksBetweenMapFrames == 0) {
      display.Frame();
    }
  });
  display.Frame();
  RequireAnEnding(balance::CarefulPlayer(game, {}).PlayToTheEnd());
  game.Wait(2);
}

void Restart(playtest::Driver& game, int times = 1) {
  for (; times > 0; --times) {
    game.Shared().restartEvent.Raise();
    game.Wait(2);
  }
}

// The kibibytes of heap in use after each of a few restarts.
std::array<double, 5> HeapOverRestarts(playtest::Driver& game) {
  std::array<double, 5> readings{};
  for (double& reading : readings) {
    Restart(game);
    const auto heap = mallinfo2();
    reading = static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
  }
  return readings;
}

void MeasurePeak(Table& table) {
  platform::SdlAudioDevice audio;
  playtest::Driver game({.frameSeconds = balance::coarseFrameSeconds, .audio = &audio});
  Display display(game);
  PlayOnDisplay(game, display);
  const double peak = PeakMebibytes(getpid());
  table.AtMostAbove(100, "Peak memory of a whole game - bare window", {peak, BareWindowMebibytes(), "MiB"});

  for (int restart = 0; restart < restarts; ++restart) {
    Restart(game);
    display.Frame();
  }
  table.AtMostAbove(0, "Peak memory after 20 restarts - before", {PeakMebibytes(getpid()), peak, "MiB"});
}

// A small leak would hide under the peak. It shows here, without the driver and the sound, whose buffers come
// and go. The heap still wavers by a kibibyte or two; it has grown if it never comes back down.
void MeasureHeap(Table& table) {
  constexpr int restartsToFillCaches = 500;
  playtest::Driver game({.frameSeconds = balance::coarseFrameSeconds});
  StartNewGame(game);
  Restart(game, restartsToFillCaches);
  const double before = std::ranges::max(HeapOverRestarts(game));
  Restart(game, restarts);
  const double after = std::ranges::min(HeapOverRestarts(game));
  table.AtMostAbove(0, "Settled heap after 20 restarts - before", {after, before, "KiB"});
}

}  // namespace

void MeasureMemory(const Run& run) {
  MeasurePeak(run.table);
  MeasureHeap(run.table);
}

void MeasureWholeGame(const Run& run) {
  constexpr int plays = 5;
  Best time;
  balance::GameRecord record;
  for (int play = 0; play < plays; ++play) {
    time.Offer(MillisecondsOf(run.clock, [&] { record = balance::PlayGame({}); }));
    RequireAnEnding(record.outcome);
  }
  run.table.AtLeastTimesFaster(1000, "Whole game without drawing / at fast speed",
                               {time.milliseconds / 1000, record.ticks * FastTickSeconds(), "s"});
}

}  // namespace bench
