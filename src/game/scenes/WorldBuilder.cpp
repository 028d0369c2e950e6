/*
 * Turns the parsed world file into a tree of node objects. Regions and seas are all created before
 * any is linked, because an entry may name a neighbour that comes later in the file. World holds
 * plain pointers; the nodes themselves belong to the object tree.
 */
#include "game/scenes/WorldBuilder.hpp"

#include "game/world/WorldFile.hpp"

namespace game {
namespace {

Node& AddWorldNode(World& world, const WorldFile::NodeEntry& entry, Node::NodeType type) {
  return *world.nodes.emplace_back(&world.nodeMap.Owner().AddChild(entry.name).Add<Node>(type));
}

void AddWorldRegion(World& world, const WorldFile::RegionEntry& entry, const LabUpgradeCostTable& costs) {
  Node& node = AddWorldNode(world, entry, Node::NodeType::REGION);
  auto& region = node.Owner().Add<Region>(node);
  region.localDemand = entry.demand;
  region.minPoliceSeverity = entry.police;
  region.minCartelSeverity = entry.cartel;
  region.regionBiome = entry.biome;
  region.upgradeLabCostTable = costs;
  world.regions.push_back(&region);
}

// Adds only the links that lead out of this entry; a way back exists only if the neighbour's own
// entry lists it. Names must match an entry exactly.
void LinkWorldNode(const World& world, const WorldFile::NodeEntry& entry) {
  const auto nodeNamed = [&](const std::string& name) {
    return world.nodeMap.Owner().Find(name)->Get<Node>();
  };
  for (const std::string& neighbour : entry.connections) {
    nodeNamed(entry.name)->connections.push_back(nodeNamed(neighbour));
  }
}

}  // namespace

World BuildWorld(Object& root) {
  const auto& resources = root.Tree().services.Get<engine::Resources>();
  const auto file = WorldFile::Parse(resources.LoadText("World/world"));
  const auto costs = LabUpgradeCostTable::Load(resources);

  World world{root.AddChild("World").Add<NodeMap>(), {}, {}};
  // Regions go first, so that `regions[i]` and `nodes[i]` stand for the same place.
  for (const auto& region : file.regions) {
    AddWorldRegion(world, region, costs);
  }
  for (const auto& sea : file.seas) {
    AddWorldNode(world, sea, Node::NodeType::MARITIME);
  }
  for (const auto& region : file.regions) {
    LinkWorldNode(world, region);
  }
  for (const auto& sea : file.seas) {
    LinkWorldNode(world, sea);
  }
  return world;
}

}  // namespace game
