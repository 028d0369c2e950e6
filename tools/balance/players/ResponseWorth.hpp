#pragma once

#include "balance/players/Board.hpp"
#include "game/content/ChairmanEvent.hpp"

namespace balance {

// How many ticks nearer to victory a response looks. It goes by what the dialog shows: the size of the
// effects that have a prediction, and no more than the kind of the others.
float ResponseWorth(const game::EventResponse& response, const game::Region& region, const Board& board);

}  // namespace balance
