#pragma once

#include "balance/players/Player.hpp"

namespace balance {

// One frame for each tick at normal speed.
inline constexpr float coarseFrameSeconds = 0.4F;

enum class Style { Careful, Reckless, Idle };

// All that decides how a game goes. The opening's seed is the game's too.
struct GameSetup {
  Style style = Style::Careful;
  Opening opening;
};

// What happened in one game.
struct GameRecord {
  Outcome outcome = Outcome::Undecided;
  int ticks = 0;
  int firstRoute = 0;  // The tick of it; 0 for never.
  int firstSecured = 0;
  int longestWait = 0;  // In ticks with nothing bought and no ability used.
  bool hunted = false;
  int longTicks = 0;
  int emptyDraws = 0;               // Times that every event was filtered out.
  std::vector<std::string> events;  // By title.
  std::vector<std::string> faults;  // Whatever else was logged, and what kept the player from going on.

  static void Fields(auto& self, auto field) {
    field("outcome", self.outcome);
    field("ticks", self.ticks);
    field("firstRoute", self.firstRoute);
    field("firstSecured", self.firstSecured);
    field("longestWait", self.longestWait);
    field("hunted", self.hunted);
    field("longTicks", self.longTicks);
    field("emptyDraws", self.emptyDraws);
    field("events", self.events);
    field("faults", self.faults);
  }
};

// Launches the app and plays it to its end. A process can hold only one game at a time.
GameRecord PlayGame(const GameSetup& setup);

}  // namespace balance
