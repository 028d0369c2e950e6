#pragma once

#include "balance/players/Board.hpp"
#include "balance/players/Hands.hpp"

namespace balance {

// Something to spend money on. One that takes several purchases makes the first; the rest of it is then an
// investment of its own.
struct Investment {
  float price = 0;
  float gain = 0;               // Money per tick, counting what progress on the map is worth.
  std::function<void()> begin;  // Empty when there is nothing of the kind to buy.
};

// The careful player's head for business: where a route should go, and what to save for next.
class Planner {
 public:
  // Ambition is about 1; the higher it is, the more ground counts against income.
  Planner(const Board& board, Hands& hands, float ambition)
      : board(board), hands(hands), ambition(ambition) {}

  // None when the laboratory can reach no open region.
  std::optional<game::NodePath> BestPathFrom(const game::Laboratory& lab) const;

  // The one that will have paid for itself soonest, the time to save for it included.
  Investment BestInvestment() const;

 private:
  Investment MoreProduction(const game::Laboratory& lab) const;
  Investment AnotherRoute(const game::Laboratory& lab) const;
  Investment AnotherLaboratory() const;

  // Puts the upgrade that raises a limit ahead of the investment; none when that is not on offer.
  Investment AfterUpgrade(game::UpgradeEffect::Parameter limit, Investment investment) const;

  float GroundWorth() const;
  float CheapestRoutePrice(const game::Region& home) const;
  float SalesWorth(float production, float demand) const;
  float TypicalSalesWorth(float production) const;

  const Board& board;
  Hands& hands;
  float ambition;
};

}  // namespace balance
