#pragma once

#include "core/Random.hpp"
#include "soak/monkey/Player.hpp"

namespace soak {

// Does at random whatever a player can, and now and then moves the game on by a stroke of fortune that would
// otherwise take hours.
class Monkey {
 public:
  Monkey(Player& player, std::uint32_t seed) : player(player), random(seed) {}

  void MakeMove();

 private:
  struct Move {
    std::string_view kind;
    int weight;
    std::string (*command)(Monkey& monkey);
  };

  template <const auto& commands>
  static std::string AnyOf(Monkey& monkey) {
    return monkey.random.Pick(commands);
  }

  void BeginErrand();
  const Move& PickMove();
  std::string TapControl();
  std::string Key();
  std::string Fortune();
  std::string Drag();
  std::string Point();

  Player& player;
  core::Random random;
  Tally timesTapped;
  int movesMade = 0;
};

}  // namespace soak
