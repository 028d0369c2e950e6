/*
 * Decides which ability, if any, suits the state of the game. ChooseAbility picks one of three
 * choosers by the selected personality, and each reads the board and returns a button name, with a
 * region where one must be selected first. Nothing is tapped or changed here, so the caller is
 * free to ignore the choice. Only the schemer's chooser can come back with none.
 */
#include "balance/players/AbilityChoice.hpp"

#include <algorithm>

#include "game/scenes/chairman/AbilityLooks.hpp"
#include "game/world/YearlyNotoriety.hpp"

namespace balance {
namespace {

namespace ability = game::ability_look;

constexpr float worryingLoyalty = 0.3F;

// The worse of the two severities counts, so a region is quiet only when both are low.
float Heat(const game::Region* region) {
  return std::max(region->policeSeverity, region->cartelSeverity);
}

// Trouble in a quiet region is mostly an opportunity.
std::optional<AbilityChoice> ChooseAsMobster(const Board& board) {
  if (board.Money() < 0) {
    return AbilityChoice{ability::stillLoyalty.name};
  }
  const std::vector<game::Region*> regions = Board::ContestedRegions();
  const auto quietest = std::ranges::min_element(regions, {}, Heat);
  // With no contested region the search gives end(), which must be ruled out before it is
  // dereferenced.
  if (quietest != regions.end() && Heat(*quietest) < game::Region::lowToMidSeverity) {
    return AbilityChoice{ability::troublemaker.name, *quietest};
  }
  return AbilityChoice{ability::casino.name};
}

// A new face is kept for when it puts the hunt off by a year, or for the hunt itself.
bool NeedsNewFace(const Board& board) {
  const game::Shared& shared = board.shared;
  // How far a year's notoriety would carry the bar past 1. At 0.9 with 0.2 to come the excess is
  // 0.1: a relief of 0.15 keeps the bar below 1, one of 0.05 does not.
  const float excess = shared.notorietyProgress.Value() + game::YearlyNotoriety(shared).total - 1;
  const float relief = board.SurgeryRelief();
  // Once hunted, the surgery waits until capture has progressed further than the whole relief.
  // With no uses left the relief is 0 and neither case applies.
  return relief > 0 &&
         (board.IsHunted() ? shared.captureProgress.Value() > relief : excess >= 0 && excess < relief);
}

std::optional<AbilityChoice> ChooseAsSchemer(const Board& board) {
  if (NeedsNewFace(board)) {
    return AbilityChoice{ability::surgery.name};
  }
  const std::vector<game::Region*> regions = Board::ContestedRegions();
  const auto hottest = std::ranges::max_element(regions, {}, Heat);
  if (hottest != regions.end() && Heat(*hottest) >= game::Region::lowToMidSeverity) {
    return AbilityChoice{ability::pacify.name, *hottest};
  }
  return std::nullopt;
}

// Control mode starves the laboratory's routes, so it waits until only laboratories are left to win.
std::optional<AbilityChoice> ChooseAsSubterfuge(const Board& board) {
  if (board.shared.loyalty.Value() < worryingLoyalty) {
    return AbilityChoice{ability::loyaltyMode.name};
  }
  const std::vector<game::Region*> regions = Board::ContestedRegions();
  const auto hasLab = [](const game::Region* region) { return region->regionLab != nullptr; };
  // all_of holds for an empty list, so the check for emptiness also protects front().
  if (board.IsHunted() && !regions.empty() && std::ranges::all_of(regions, hasLab)) {
    return AbilityChoice{ability::controlMode.name, regions.front()};
  }
  return AbilityChoice{ability::inspiration.name};
}

}  // namespace

std::optional<AbilityChoice> ChooseAbility(const Board& board) {
  // The order must match the numeric values of the personalities, which serve as the index; at()
  // throws for a value beyond the three.
  constexpr std::array racks{ChooseAsMobster, ChooseAsSchemer, ChooseAsSubterfuge};
  return racks.at(board.shared.selectedPersonality.Value())(board);
}

}  // namespace balance
