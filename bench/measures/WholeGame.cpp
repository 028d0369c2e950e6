#include <malloc.h>
#include <unistd.h>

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

// The kibibytes of heap in use after each of so many restarts.
std::vector<double> HeapOverRestarts(playtest::Driver& game, Display& display, int restarts) {
  std::vector<double> readings(restarts);
  for (double& reading : readings) {
    game.Shared().restartEvent.Raise();
    game.Wait(2);
    display.Frame();
    const auto heap = mallinfo2();
    reading = static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
  }
  return readings;
}

}  // namespace

void MeasureMemory(const Run& run) {
  platform::SdlAudioDevice audio;
  playtest::Driver game({.frameSeconds = balance::coarseFrameSeconds, .audio = &audio});
  Display display(game);
  PlayOnDisplay(game, display);
  run.table.AtMostAbove(100, "Peak memory of a whole game - bare window",
                        {PeakMebibytes(getpid()), BareWindowMebibytes(), "MiB"});

  // The heap wavers a little from one restart to the next; it has grown if it never comes back down.
  constexpr int readings = 5;
  const double before = std::ranges::max(HeapOverRestarts(game, display, readings));
  HeapOverRestarts(game, display, 20);
  const double after = std::ranges::min(HeapOverRestarts(game, display, readings));
  run.table.AtMostAbove(0, "Heap after 20 restarts - before", {after, before, "KiB"});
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
