/*
 * Times the busiest map and two screens opening over it, and judges each against a baseline from
 * the same run. Every round builds a fresh game and display for each opening, times the map first
 * and the opening after it. The map thus gets 5 x 2 x 8 = 80 samples of each kind, and each frame
 * of an opening gets five. The figures gather in objects that outlive the rounds and become table
 * rows at the end.
 */
#include <GLES2/gl2.h>

#include <array>
#include <span>

#include "measures/Measures.hpp"
#include "rig/Display.hpp"
#include "rig/Situations.hpp"
#include "rig/Timing.hpp"

namespace bench {
namespace {

using Opener = void (*)(playtest::Driver& game);

constexpr int frameRounds = 5;
constexpr int mapFramesPerRound = 8;

// Long enough for a screen's entrance to end and its pictures to arrive.
constexpr std::size_t openingFrames = 20;

struct MapFrameTimes {
  Best onePicture;
  Best frame;
  Best withoutDriver;
  int drawCalls = 0;
};

engine::DrawList OnePicture(engine::Runtime& runtime) {
  const core::Rect screen = runtime.tree.Top().LocalRect();
  const engine::Picture picture =
      runtime.services.Get<engine::Resources>().LoadPicture("Pictures/end_victory");
  return {.commands = {{screen, engine::PictureDraw{picture, {}, screen, core::Color{}.ToBytes()}}}};
}

// The three are taken by turns, so that they meet the same machine.
void TimeMapFrames(playtest::Driver& game, Display& display, clockid_t clock, MapFrameTimes& times) {
  platform::Renderer plain(display.fonts, display.pictures);
  const engine::DrawList picture = OnePicture(game.Runtime());
  engine::DrawList list;
  for (int frame = 0; frame < mapFramesPerRound; ++frame) {
    times.onePicture.Offer(MillisecondsOf(clock, [&] {
      plain.Draw(picture, game.Runtime().View());
      display.window.Present();
      // Blocks until the drawing is done; without it the clock could stop while commands are still
      // queued.
      glFinish();
    }));
    times.frame.Offer(MillisecondsOf(clock, [&] {
      // A frame that drew nothing would flatter the figure, so it ends the run instead.
      if (!display.Frame()) {
        throw core::Error("The busiest map stood still");
      }
    }));
    times.drawCalls = std::max(times.drawCalls, display.renderer.DrawCalls());
    times.withoutDriver.Offer(MillisecondsOf(clock, [&] {
      game.Frame();
      game.Runtime().Draw(list);
    }));
  }
}

// Every frame of an opening counts, so that work put off to a later one is not lost from the figure.
class Opening {
 public:
  explicit Opening(Opener open) : open(open) {}

  void Time(playtest::Driver& game, Display& display, clockid_t clock) {
    // The first sample takes in the act of opening as well as the frame that follows it.
    frames.front().Offer(MillisecondsOf(clock, [&] {
      open(game);
      display.Frame();
    }));
    for (Best& frame : std::span(frames).subspan(1)) {
      frame.Offer(MillisecondsOf(clock, [&] { display.Frame(); }));
    }
  }

  // The maximum goes over the 20 frame positions, not over all samples: each position has already
  // been reduced to the one figure its Best holds.
  double SlowestFrame() const { return std::ranges::max(frames, {}, &Best::milliseconds).milliseconds; }

 private:
  Opener open;
  std::array<Best, openingFrames> frames;
};

}  // namespace

void MeasureFrames(const Run& run) {
  MapFrameTimes map;
  Opening event(OpenEvent);
  Opening upgrades([](playtest::Driver& game) { game.Tap("Upgrades"); });
  for (int round = 0; round < frameRounds; ++round) {
    for (Opening* opening : {&event, &upgrades}) {
      // Built afresh, so that the second opening meets neither the first one's screen nor its
      // loaded pictures.
      playtest::Driver game;
      StartBusiestMap(game);
      Display display(game);
      display.Settle();
      // The map goes first, because the opening leaves its own screen over it.
      TimeMapFrames(game, display, run.clock, map);
      opening->Time(game, display, run.clock);
    }
  }

  const double picture = map.onePicture.milliseconds;
  const double frame = map.frame.milliseconds;
  Table& table = run.table;
  table.AtMostTimes(3, "Busiest map frame / one picture", {frame, picture, "ms"});
  table.AtMost(60, "Its draw calls", map.drawCalls, "calls");
  table.AtMostTimes(0.1, "Its update and draw list / one picture",
                    {map.withoutDriver.milliseconds, picture, "ms"});
  table.AtMostTimes(3, "Slowest frame as an event opens / map frame", {event.SlowestFrame(), frame, "ms"});
  table.AtMostTimes(3, "Slowest frame as the upgrades open / map frame",
                    {upgrades.SlowestFrame(), frame, "ms"});
}

}  // namespace bench
