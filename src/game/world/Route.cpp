#include "game/world/Route.hpp"

#include <algorithm>
#include <unordered_set>

#include "core/Error.hpp"
#include "game/world/NodeMap.hpp"
#include "game/world/Region.hpp"
#include "game/world/Selling.hpp"

namespace game {
namespace {

// After the header.
struct RouteEntry {
  std::vector<std::string> nodes;  // From the origin to the destination.

  static void Fields(auto& self, auto line) { line(self.nodes); }
};

// Names of no node are skipped.
NodePath PathNamed(const std::vector<std::string>& names) {
  NodePath path;
  for (const std::string& name : names) {
    if (Node* node = NodeMap::FindNode(name)) {
      path.push_back(node);
    }
  }
  return path;
}

bool IsAtSea(const Node& node) {
  return node.type == Node::NodeType::MARITIME;
}

// A saved path must be one that the player could have drawn from that laboratory: it starts in the
// laboratory's region, steps only along links of the graph, never comes back to a region and ends in another
// one. A sea may come again, though never twice running: the route builder crosses by the nearest sea of each
// coast, two legs can share one, and an undo can leave the path at sea for the next crossing to go on from.
// Drawing that out has no end, so a path is held to twice the nodes of the map, which no player has reason to
// pass and a route that pays back its price for each step must not.
void CheckSavedPath(const Region& origin, const NodePath& path) {
  const std::string_view from = origin.RegionName();
  if (Hops(path) < 1) {
    throw core::Error("The route from '{}' has too few nodes", from);
  }
  if (const std::size_t most = 2 * NodeMap::NodeCount(); path.size() > most) {
    throw core::Error("The route from '{}' has {} nodes, more than the {} that a route may have", from,
                      path.size(), most);
  }
  if (path.front()->GetRegion() == nullptr || path.back()->GetRegion() == nullptr) {
    throw core::Error("The route from '{}' has an end that is no region", from);
  }
  if (path.front()->GetRegion() != &origin) {
    throw core::Error("The route from '{}' starts in '{}'", from, path.front()->Owner().name);
  }
  std::unordered_set<const Node*> passed;
  for (std::size_t step = 0; step < path.size(); ++step) {
    if (!IsAtSea(*path[step]) && !passed.insert(path[step]).second) {
      throw core::Error("The route from '{}' comes to '{}' twice", from, path[step]->Owner().name);
    }
    if (step > 0 && path[step - 1] == path[step]) {
      throw core::Error("The route from '{}' stays at '{}'", from, path[step]->Owner().name);
    }
    if (step > 0 && !path[step - 1]->LeadsTo(*path[step])) {
      throw core::Error("The route from '{}' has no link from '{}' to '{}'", from,
                        path[step - 1]->Owner().name, path[step]->Owner().name);
    }
  }
}

}  // namespace

Object& Route::Prefab(Object& parent) {
  return parent.AddChild("Route").Add<Route>().Owner();
}

void Route::Init(NodePath path) {
  nodes = std::move(path);
  destination = nodes.back()->GetRegion();

  const std::vector<ConnectionRibbon*> ribbons = NodeMap::GetRouteConnections(nodes);
  connections.assign(ribbons.begin(), ribbons.end());
  TakeUsage();
  if (!ribbons.empty()) {
    planeSpawner = &ribbons.front()->AddPlane(nodes.front()->visualAnchor, nodes.back()->visualAnchor);
  }

  routeCount.Add(1);
  Listen(monthlyTick, &Route::ApplyMaintenanceCost);
}

Laboratory* Route::Lab() const {
  return Owner().GetAbove<Laboratory>();
}

Region* Route::Origin() const {
  return Owner().GetAbove<Region>();
}

void Route::ForEachConnection(void (ConnectionRibbon::*tell)()) const {
  for (ConnectionRibbon* ribbon : Connections()) {
    if (ribbon != nullptr) {
      (ribbon->*tell)();
    }
  }
}

void Route::SetPaused(bool value) {
  paused = value;
  OnPauseChanged();
}

void Route::SetOriginLabPaused(bool value) {
  originLabPaused = value;
  OnPauseChanged();
}

void Route::SendProduction(float production) {
  if (paused) {
    return;
  }
  Sell(shared, *destination, production);
  Deliver(production);
}

void Route::Deliver(float production) {
  destination->presence = true;
  destination->supplyPerTick += production;
}

void Route::OnSave(std::ostream& writer) const {
  RouteEntry entry;
  for (const Node* node : nodes) {
    entry.nodes.push_back(node->Owner().name);
  }
  RuntimeSaveableHelper::WriteHeader(writer, prefabType, Origin()->SaveKey());
  RuntimeSaveableHelper::Write(writer, entry);
}

void Route::OnLoad(std::istream& reader) {
  const Region& origin = RuntimeSaveableHelper::RegionOf(RuntimeSaveableHelper::ReadHeader(reader));
  const auto entry = RuntimeSaveableHelper::Read<RouteEntry>(reader);
  NodePath path = PathNamed(entry.nodes);
  if (!origin.regionLab) {
    throw core::Error("The route from '{}' has no laboratory", origin.RegionName());
  }
  CheckSavedPath(origin, path);
  const auto same = [&path](const Route* route) { return route != nullptr && route->NodeList() == path; };
  if (std::ranges::any_of(origin.regionLab->Routes(), same)) {
    throw core::Error("The route from '{}' to '{}' is there already", origin.RegionName(),
                      path.back()->Owner().name);
  }
  Owner().SetParent(origin.regionLab->Owner());
  Init(std::move(path));
  origin.regionLab->AddRoute(*this);
  Deliver(origin.regionLab->TotalProduction());
}

void Route::OnDestroy() {
  if (nodes.empty()) {
    return;
  }
  if (Laboratory* lab = Lab()) {
    lab->ForgetRoute(*this);
  }
  GiveBackUsage();
  if (planeSpawner) {
    planeSpawner->Destroy();
  }
  routeCount.Add(-1);
}

void Route::OnPauseChanged() {
  if (graphicPaused != (paused || originLabPaused)) {
    GiveBackUsage();
    graphicPaused = !graphicPaused;
    TakeUsage();
  }
}

void Route::TakeUsage() const {
  ForEachConnection(graphicPaused ? &ConnectionRibbon::IncreaseInactiveUsage
                                  : &ConnectionRibbon::IncreaseActiveUsage);
}

void Route::GiveBackUsage() const {
  ForEachConnection(graphicPaused ? &ConnectionRibbon::DecreaseInactiveUsage
                                  : &ConnectionRibbon::DecreaseActiveUsage);
}

}  // namespace game
