#pragma once

#include "balance/players/Board.hpp"
#include "balance/players/Hands.hpp"
#include "core/Random.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/ui/map/RewardBubble.hpp"

namespace balance {

// How a game begins. The seed is that of the player's own whims.
struct Opening {
  game::Personality personality = game::Personality::MOBSTER;
  std::string region = "Central Africa";
  std::uint32_t seed = 1;
};

enum class Outcome { Undecided, Won, LoyaltyRanOut, Captured };

// Plays one game by taps alone, at any frame rate. What all players share is here: they answer events,
// dismiss notices, reach for bubbles and look at the map every few ticks.
class Player {
 public:
  // Takes the app from the menu of a first launch to a running game with one laboratory.
  Player(playtest::Driver& driver, const Opening& opening);
  virtual ~Player() = default;

  // Does the one thing that is most pressing, or else lets a frame pass.
  void Step();

  // Undecided when the game outlasts any that should be possible.
  Outcome PlayToTheEnd();
  Outcome Result() const { return outcome; }
  int LongestWait() const { return hands.LongestWait(); }

 protected:
  // Runs one errand at most, and says whether it did; if so, it is asked again at once.
  virtual bool LookAtMap() = 0;

  // Picks any of the offered responses unless overridden.
  virtual void Respond(const game::ChairmanEvent& event, const std::vector<int>& offered);

  playtest::Driver& driver;
  Hands hands;
  Board board;
  core::Random whim;
  float bubbleShare = 0.5F;  // Of the bubbles, those that are noticed.

 private:
  static Hands StartedGame(playtest::Driver& driver, game::Personality personality);

  void GetGameMoving();
  std::vector<int> OfferedResponses() const;
  bool ReachForBubble();

  game::RewardBubble& bubble;
  std::vector<core::Subscription> watching;
  const game::ChairmanEvent* openEvent = nullptr;
  Outcome outcome = Outcome::Undecided;
  int nextLook = 0;
  bool bubbleWasUp = false;
  bool wantsBubble = false;
};

}  // namespace balance
