/*
 * Spreads a cartel one node at a time, with a chance per tick that OnStart derives from a
 * half-life.
 */
#include "game/world/CartelFaction.hpp"

#include <algorithm>
#include <cmath>

#include "game/world/Region.hpp"

namespace game {

void CartelFaction::ExpandCartelArea() {
  std::vector<Node*> candidates;
  for (const Node* occupied : occupiedNodes) {
    for (Node* neighbour : occupied->connections) {
      const Region* region = neighbour->GetRegion();
      // A node that borders several occupied ones is listed once, so it is no likelier to be
      // picked.
      if (region != nullptr && !region->regionLocalLab && std::ranges::count(candidates, neighbour) == 0) {
        candidates.push_back(neighbour);
      }
    }
  }
  if (!candidates.empty()) {
    OccupyNode(*GameplayRandom().Pick(candidates));
  }
}

void CartelFaction::Tick() {
  if (GameplayRandom().Value() < chancePerTick) {
    ExpandCartelArea();
  }
}

void CartelFaction::OnStart() {
  const auto halfLife = static_cast<float>(cartelExpansionHalfLife.Value());
  // After halfLife ticks the chance of no expansion is one half. For 10, each tick has a chance of
  // 1 - 2^(-0.1), about 0.067. Zero is handled apart to avoid the division.
  chancePerTick = halfLife == 0 ? 1 : 1 - std::exp2(-1 / halfLife);
  OccupyNode(home);
}

}  // namespace game
