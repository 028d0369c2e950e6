#pragma once

#include "game/chairman/abilities/SchemerAbilities.hpp"
#include "game/content/Upgrade.hpp"
#include "game/ui/upgrades/UpgradeTile.hpp"
#include "game/world/Laboratory.hpp"
#include "game/world/Region.hpp"
#include "playtest/driver/Driver.hpp"

namespace balance {

// What the map, the bars and the upgrade screen tell a player about the game in progress.
class Board {
 public:
  explicit Board(playtest::Driver& driver);

  const game::Shared& shared;

  float Money() const { return shared.currentMoney.Value(); }
  bool IsHunted() const { return shared.notorietyProgress.Value() >= 1; }
  bool HasLaboratoryToSpare() const { return shared.labCount.Value() < shared.maxLabs.Value(); }
  bool IsAbilityReady() const { return shared.sharedAbilityCooldown.Value() == 0; }

  // What the remaining uses of plastic surgery would take off, all together.
  float SurgeryRelief() const { return surgery.reduction * static_cast<float>(shared.usesLeft.Value()); }

  // Sales per tick, and what the next first of the month will cost.
  float Income() const;
  float Maintenance() const;

  // Those still to be won that nothing supplies, and those that something does.
  static std::vector<game::Region*> OpenRegions();
  static std::vector<game::Region*> ContestedRegions();

  // The shortest path from the laboratory to each open region that it can reach.
  static std::vector<game::NodePath> PathsFrom(const game::Region& home);

  std::vector<const game::UpgradeTile*> Offers() const;

  // The upgrade on offer that sets this parameter, or null.
  const game::UpgradeTile* OfferOf(game::UpgradeEffect::Parameter parameter) const;

 private:
  std::vector<game::UpgradeTile*> tiles;
  const game::AbilityPlasticSurgery& surgery;
};

inline float PriceOf(const game::UpgradeTile& tile) {
  return tile.BoundUpgrade()->cost;
}

}  // namespace balance
