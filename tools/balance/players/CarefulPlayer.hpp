#pragma once

#include "balance/players/Planner.hpp"
#include "balance/players/Player.hpp"

namespace balance {

// Plays as someone who has understood the game, but is no machine: keeps cash for maintenance, saves for what
// pays back soonest and moves routes on from secured regions, yet overlooks things and misjudges responses.
class CarefulPlayer final : public Player {
 public:
  CarefulPlayer(playtest::Driver& driver, const Opening& opening);

 private:
  bool LookAtMap() override;
  void Respond(const game::ChairmanEvent& event, const std::vector<int>& offered) override;

  bool MoveARoute();
  bool Invest();
  bool BuyAConvenience();
  bool SpendSpareTokens();
  bool UseAnAbility();
  bool CanAfford(float price) const;

  Planner planner;
  float attention;  // Of the looks at the map, the share that leads to anything.
};

}  // namespace balance
