#pragma once

#include <fstream>

#include "soak/monkey/Monkey.hpp"
#include "soak/trials/Trials.hpp"

namespace soak {

// The app in the hands of a monkey. Its script opens with the `playtest` command line that replays it.
struct Session {
  // The app starts on a copy of `startingData`, or on an empty data folder.
  explicit Session(Trial& trial, const core::Path& startingData = {});

  playtest::Options options;
  std::ofstream script;
  playtest::Driver game;
  Player player;
  Monkey monkey;
};

// A session from the first start on, in which the game may not so much as log a warning.
void RunMonkey(Trial& trial, int moves);

}  // namespace soak
