#pragma once

#include "balance/players/Board.hpp"

namespace balance {

// An ability by the name of its button, with the region to select first, if any.
struct AbilityChoice {
  std::string_view name;
  const game::Region* region = nullptr;
};

// What the chairman's rack is best used for just now; none when it is better left alone.
std::optional<AbilityChoice> ChooseAbility(const Board& board);

}  // namespace balance
