#pragma once

#include "balance/players/Player.hpp"

namespace balance {

// Buys everything on offer at once, whatever the debt, and answers at random.
class RecklessPlayer final : public Player {
 public:
  using Player::Player;

 private:
  bool LookAtMap() override { return BuyAnUpgrade() || ExpandALaboratory() || BuildALaboratory(); }
  bool BuyAnUpgrade();
  bool ExpandALaboratory();
  bool BuildALaboratory();
};

// Does nothing after the first laboratory but answer at random.
class IdlePlayer final : public Player {
 public:
  IdlePlayer(playtest::Driver& driver, const Opening& opening) : Player(driver, opening) { bubbleShare = 0; }

 private:
  bool LookAtMap() override { return false; }
};

}  // namespace balance
