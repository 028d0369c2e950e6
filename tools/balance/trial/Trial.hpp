#pragma once

#include <map>

#include "balance/trial/Game.hpp"

namespace balance {

// The games of one kind of player, which make one line of the table.
struct Row {
  std::string name;
  Style style = Style::Careful;
  std::vector<GameSetup> setups;
  std::vector<GameRecord> records;  // One for each setup.

  int Count(Outcome outcome) const;
  float Percent(Outcome outcome) const;

  // Of the wins, where there are any; games without that tick are left out. 0 when none is left.
  int Median(int GameRecord::*tick) const;
};

// How often the careful games showed the same plain event again.
struct Repeats {
  float gamesWithTriplePercent = 0;        // Games in which some plain event came three times or more.
  float meanShownTwice = 0;                // Plain events that came exactly twice in a game, on average.
  std::map<std::string, float> meanShown;  // How often each plain event came in a game.
};

// Many seeded games of every kind of player, and what there was to meet in them.
struct Trial {
  std::vector<std::string> regions;
  std::vector<std::string> plainEvents;
  std::vector<Row> rows;

  // The careful games that began in this region, whatever the personality.
  Row CarefulFrom(const std::string& region) const;

  int Total(int GameRecord::*count) const;
  int GamesWith(const std::string& event) const;
  Repeats CarefulRepeats() const;
};

// Starting regions go round from game to game, as do the personalities of the careless players.
Trial RunTrial(int gamesPerRow, std::uint32_t firstSeed, int jobs);

}  // namespace balance
