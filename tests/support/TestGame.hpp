#pragma once

#include <iostream>

#include "playtest/driver/Script.hpp"

namespace tests {

// The real app, brought by taps to the start of a new game: the map is clear and time stands paused.
class TestGame : public playtest::Driver {
 public:
  explicit TestGame(playtest::Options options = {}) : Driver(std::move(options)) {
    Play("steps/new_game.play");
  }

  // Runs a script from the scenarios folder.
  void Play(std::string_view script) {
    playtest::RunScript(*this, core::Path(TESTS_FOLDER) / "scenarios" / script, std::cout);
  }
};

}  // namespace tests
