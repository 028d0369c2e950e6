#pragma once

#include "game/world/Node.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// A rival cartel that spreads from its home node to neighbouring regions, but not where a local laboratory
// runs.
class CartelFaction final : public TickBehavior {
 public:
  CartelFaction(Object& owner, Node& home) : TickBehavior(owner), home(home) {}

  // In the order of their occupation; a node may be occupied more than once.
  const std::vector<Node*>& OccupiedNodes() const { return occupiedNodes; }

  void OccupyNode(Node& node) { occupiedNodes.push_back(&node); }
  void ExpandCartelArea();
  void Tick() override;

 private:
  void OnStart() override;

  IntVariable& cartelExpansionHalfLife = shared.cartelExpansionHalfLife;

  Node& home;
  float chancePerTick = 0;
  std::vector<Node*> occupiedNodes;
};

}  // namespace game
