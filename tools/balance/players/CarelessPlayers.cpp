/*
 * Spends with no regard to price or debt: upgrades first, then growth of the laboratories it has,
 * then new ones, with one purchase per look.
 */
#include "balance/players/CarelessPlayers.hpp"

#include "game/world/GameManager.hpp"

namespace balance {

bool RecklessPlayer::BuyAnUpgrade() {
  const std::vector<const game::UpgradeTile*> offers = board.Offers();
  if (!offers.empty()) {
    hands.Buy(*offers.front());
  }
  return !offers.empty();
}

bool RecklessPlayer::ExpandALaboratory() {
  for (const game::Laboratory* lab : game::GameManager::GetAllLabs()) {
    // Only the existence of a price is checked, not its size. A route is tried when this
    // laboratory cannot be upgraded.
    if (lab->HasRoomToGrow() && lab->region->LabUpgradeCost()) {
      hands.UpgradeLaboratory(*lab->region);
      return true;
    }
    if (lab->HasRoomForRoute()) {
      if (const std::vector<game::NodePath> paths = Board::PathsFrom(*lab->region); !paths.empty()) {
        hands.AddRoute(whim.Pick(paths));
        return true;
      }
    }
  }
  return false;
}

bool RecklessPlayer::BuildALaboratory() {
  const std::vector<game::Region*> sites = Board::OpenRegions();
  // Picking at random needs at least one site.
  if (!board.HasLaboratoryToSpare() || sites.empty()) {
    return false;
  }
  hands.BuildLaboratory(*whim.Pick(sites));
  return true;
}

}  // namespace balance
