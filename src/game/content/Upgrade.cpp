/*
 * Handles an upgrade's key, its neighbours in the grid and its unlocked state.
 */
#include "game/content/Upgrade.hpp"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/scene/Object.hpp"
#include "game/content/RecordKeys.hpp"
#include "game/content/UpgradeLibrary.hpp"

namespace game {

std::string Upgrade::BaseLocID() const {
  // Matches by title because the upgrade asking is usually not the listed record. An unlisted
  // title gives "UPGRADE_-001".
  return IndexedKey("UPGRADE_", IndexIn(UpgradeLibrary::Upgrades(), title, &Upgrade::title));
}

bool Upgrade::IsAdjacent(const Upgrade& other) const {
  // Widened to 64 bits, since the difference of two distant int coordinates could overflow.
  const auto touch = [](std::int64_t a, std::int64_t b) { return std::abs(a - b) <= 1; };
  return &other != this && touch(coordinates.x, other.coordinates.x) &&
         touch(coordinates.y, other.coordinates.y);
}

void Upgrade::SetAdjacents(std::vector<engine::Ref<Upgrade>> neighbours) {
  adjacentUpgrades = std::move(neighbours);
}

void Upgrade::SetUnlocked(bool value) {
  unlocked = value;
  // An upgrade without a node still changes its state.
  if (parentNode) {
    parentNode->SetActive(value);
  }
}

void Upgrade::SetAdjacentsUnlocked(bool value) {
  for (Upgrade* neighbour : adjacentUpgrades) {
    if (neighbour != nullptr) {
      neighbour->SetUnlocked(value);
    }
  }
}

}  // namespace game
