#pragma once

#include <iosfwd>

#include "playtest/driver/Driver.hpp"
#include "soak/monkey/Tally.hpp"

namespace soak {

// Frames so long that every other one is a day at fast speed; short ones would only take longer to say the
// same.
inline constexpr float coarseFrame = 0.1F;

// Plays by script commands alone and checks the game after each. A command is written down before it runs, so
// that the script is whole even after a crash.
class Player {
 public:
  Player(playtest::Driver& game, std::ostream& script, Tally& tally)
      : game(game), tally(tally), script(script) {}

  playtest::Driver& game;
  Tally& tally;

  void Do(std::string_view command);

  // Closes whatever is open by the controls on screen, until a day passes or the menu is reached. Throws an
  // Error when they do not lead there.
  void FindWayBack();

  // Does what the tutorial asks from here on. Throws an Error when that does not lead to its last page.
  void FinishTutorial();

 private:
  bool StepBackUntil(const std::function<bool()>& arrived, int steps);
  void ShowInterface();
  void TakeStepBack();

  std::ostream& script;
};

}  // namespace soak
