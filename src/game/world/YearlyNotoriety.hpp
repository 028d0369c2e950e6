#pragma once

#include "game/state/Shared.hpp"

namespace game {

// What the organisation, as it stands, adds to its notoriety at the turn of a year.
struct YearlyNotoriety {
  explicit YearlyNotoriety(const Shared& shared)
      : fromLabs(shared.notorietyIncreasePerLab.Value() * static_cast<float>(shared.labCount.Value())),
        fromRoutes(shared.notorietyIncreasePerRoute.Value() * static_cast<float>(shared.routeCount.Value())),
        total(fromLabs * shared.notorietyGainMult.Value() + fromRoutes * shared.notorietyGainMult.Value()) {}

  float fromLabs;
  float fromRoutes;
  float total;  // The two together, after the multiplier.
};

}  // namespace game
