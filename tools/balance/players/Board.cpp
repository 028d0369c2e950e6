/*
 * Answers a player's questions about money, regions, routes and upgrades from the live game. The
 * constructor keeps references to the shared state and the surgery ability and collects the
 * upgrade tiles once, so these must exist before a Board is made. Everything else is worked out
 * anew at each call, and results go stale as the game moves on. Open and contested regions come
 * from one filter, and OfferOf searches what Offers lets through.
 */
#include "balance/players/Board.hpp"

#include <algorithm>

#include "game/chairman/UpgradeRules.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/NodeMap.hpp"

namespace balance {
namespace {

using game::LabGroupRegistrar;
using game::Region;

std::vector<Region*> RegionsToWin(bool supplied) {
  std::vector<Region*> regions = game::GameManager::GetAllRegions();
  std::erase_if(regions, [supplied](const Region* region) {
    // Controlled regions go, and so do those whose supply differs from the one asked for: with
    // `supplied` false, a region that has a group laboratory is dropped.
    return region->IsControlled() || (LabGroupRegistrar::GetGroupLab(*region) != nullptr) != supplied;
  });
  return regions;
}

}  // namespace

Board::Board(playtest::Driver& driver)
    : shared(driver.Shared()),
      tiles(driver.Top().GetAllBelow<game::UpgradeTile>()),
      surgery(driver.Find<game::AbilityPlasticSurgery>()) {}

float Board::Income() const {
  float units = 0;
  for (const Region* region : game::GameManager::GetAllRegions()) {
    const game::Laboratory* lab = LabGroupRegistrar::GetGroupLab(*region);
    // Sales stop at the local demand: a production of 3 against a demand of 2 sells 2 units.
    units += lab != nullptr ? std::min(lab->TotalProduction(), region->localDemand) : 0;
    // A local lab adds its units whether or not a group laboratory supplies the region, and demand
    // does not cap them.
    units += region->regionLocalLab ? shared.localLabProduction.Value() : 0;
  }
  return units * shared.moneyPerUnit.Value();
}

float Board::Maintenance() const {
  return static_cast<float>(shared.labCount.Value()) * shared.labMaintenanceCost.Value() +
         static_cast<float>(shared.routeCount.Value()) * shared.routeMaintenanceCost.Value();
}

std::vector<Region*> Board::OpenRegions() {
  return RegionsToWin(/*supplied=*/false);
}

std::vector<Region*> Board::ContestedRegions() {
  return RegionsToWin(/*supplied=*/true);
}

std::vector<game::NodePath> Board::PathsFrom(const game::Region& home) {
  std::vector<game::NodePath> paths;
  for (Region* region : OpenRegions()) {
    // Regions without a route are left out, so the result can be empty while open regions remain.
    if (std::optional<game::NodePath> path = game::NodeMap::CreateRoute(home.node, region->node)) {
      paths.push_back(std::move(*path));
    }
  }
  return paths;
}

std::vector<const game::UpgradeTile*> Board::Offers() const {
  std::vector<const game::UpgradeTile*> offers;
  std::ranges::copy_if(tiles, std::back_inserter(offers), [](const game::UpgradeTile* tile) {
    // Tiles keep the order in which they were collected, which decides the one that OfferOf
    // returns when several match.
    return tile->Owner().IsActive() && game::IsOnOffer(*tile->BoundUpgrade());
  });
  return offers;
}

const game::UpgradeTile* Board::OfferOf(game::UpgradeEffect::Parameter parameter) const {
  for (const game::UpgradeTile* tile : Offers()) {
    if (std::ranges::count(tile->BoundUpgrade()->effects, parameter, &game::UpgradeEffect::parameter) > 0) {
      return tile;
    }
  }
  return nullptr;
}

}  // namespace balance
