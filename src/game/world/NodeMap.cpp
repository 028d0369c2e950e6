/*
 * Holds the graph of nodes and ribbons, and searches it breadth first for routes. Nodes add
 * themselves as they are created, while ribbons are collected from the scene in Init, so a ribbon
 * built later is unknown until Init runs again. A path is a list of nodes, and GetRouteConnections
 * turns it into ribbons for measuring. A change of the selected region moves the highlight to that
 * region's routes.
 */
#include "game/world/NodeMap.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <queue>
#include <unordered_map>

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Region.hpp"
#include "game/world/Route.hpp"

namespace game {
namespace {

// For each node that a search has reached, the node it was reached from.
using SearchTrail = std::unordered_map<const Node*, Node*>;

// Walks back from the goal until it meets the root, whose predecessor is null. A trail of B from S
// and S from A is collected as B, S, A and then reversed to A, S, B.
NodePath PathAlong(const SearchTrail& trail, Node& goal) {
  NodePath path;
  for (Node* node = &goal; node != nullptr; node = trail.at(node)) {
    path.push_back(node);
  }
  std::ranges::reverse(path);
  return path;
}

// Where a crossing may put out to sea from a node, or come in to it.
NodePath SeasOf(Node& node) {
  if (node.type == Node::NodeType::MARITIME) {
    return {&node};
  }
  NodePath seas;
  std::ranges::copy_if(node.connections, std::back_inserter(seas),
                       [](const Node* next) { return next->type == Node::NodeType::MARITIME; });
  return seas;
}

// Leaves out a sea that would repeat the node before it: with S as both `out` and `in` the path is
// from, S, to. The same test drops `out` when `from` is itself that sea.
NodePath Crossing(Node& from, Node& out, Node& in, Node& to) {
  NodePath path{&from};
  for (Node* sea : {&out, &in}) {
    if (sea != path.back()) {
      path.push_back(sea);
    }
  }
  path.push_back(&to);
  return path;
}

float DrawnLength(const NodePath& path) {
  float length = 0;
  for (ConnectionRibbon* ribbon : NodeMap::GetRouteConnections(path)) {
    length += ribbon->DrawnLength();
  }
  return length;
}

void FocusRibbonsOf(const Route& route) {
  route.ForEachConnection(&ConnectionRibbon::SetFocused);
}

}  // namespace

void NodeMap::AddNode(Node& node) {
  // Null entries have to go first, because SetNodeUID reads the ID of each node in the list.
  std::erase(nodes, nullptr);
  // The node gets its ID before it joins the list; otherwise it would match itself at every draw
  // and the loop would not end.
  SetNodeUID(node);
  nodes.emplace_back(&node);
}

Node* NodeMap::FindNode(std::string_view name) {
  const auto named = std::ranges::find_if(
      nodes, [name](const Node* node) { return node != nullptr && node->Owner().name == name; });
  return named != nodes.end() ? named->Get() : nullptr;
}

void NodeMap::Init() {
  const auto ribbons = Tree().Root().GetAllBelow<ConnectionRibbon>();
  connections.assign(ribbons.begin(), ribbons.end());
}

std::optional<NodePath> NodeMap::CreateRoute(Node& origin, Node& destination) {
  return IterativeDeepeningSearch(origin, destination);
}

NodePath NodeMap::SeaCrossing(Node& from, Node& to) {
  const NodePath outs = SeasOf(from);
  const NodePath ins = SeasOf(to);
  if (outs.empty() || ins.empty()) {
    return {};
  }
  // This first pair remains the answer when no two of the seas are linked.
  NodePath best = Crossing(from, *outs.front(), *ins.front(), to);
  float shortest = std::numeric_limits<float>::infinity();
  for (Node* out : outs) {
    for (Node* in : ins) {
      if (out != in && !out->LeadsTo(*in)) {
        continue;
      }
      NodePath path = Crossing(from, *out, *in, to);
      const float length = DrawnLength(path);
      // The strict comparison keeps the earlier pair on a tie. Where no ribbon is drawn each
      // length is 0, so the first linked pair wins.
      if (length < shortest) {
        shortest = length;
        best = std::move(path);
      }
    }
  }
  // Both ends are cut off: from, S1, S2, to becomes S1, S2.
  return {best.begin() + 1, best.end() - 1};
}

std::vector<ConnectionRibbon*> NodeMap::GetRouteConnections(const NodePath& path) {
  std::vector<ConnectionRibbon*> ribbons;
  // Starting at 1 makes an empty path or a single node yield no ribbons, with no subtraction from
  // a size of zero.
  for (std::size_t step = 1; step < path.size(); ++step) {
    for (ConnectionRibbon* ribbon : connections) {
      if (ribbon != nullptr && &ribbon->Origin() == path[step - 1] && &ribbon->Dest() == path[step]) {
        ribbons.push_back(ribbon);
      }
    }
  }
  return ribbons;
}

void NodeMap::SetConnectionFocus() {
  UnfocusAllConnections();
  const Region* region = currentRegion.Value();
  if (region == nullptr) {
    return;
  }
  if (region->regionLab) {
    for (const Route* route : region->regionLab->Routes()) {
      FocusRibbonsOf(*route);
    }
  } else if (const Route* route = LabGroupRegistrar::GetIncomingRoute(*region)) {
    FocusRibbonsOf(*route);
  }
}

void NodeMap::UnfocusAllConnections() {
  for (ConnectionRibbon* ribbon : connections) {
    if (ribbon != nullptr) {
      ribbon->SetUnfocused();
    }
  }
}

void NodeMap::InitNodeUI(Node& node) {
  // The order has to follow NodeType, whose value is the index: REGION 0, AIR 1, MARITIME 2.
  const std::array prefabs{&nodePrefabUI, &airportPrefabUI, &portPrefabUI};
  const MarkerTemplate& prefab = *prefabs.at(static_cast<std::size_t>(node.type));
  const Object& place = node.type == Node::NodeType::REGION ? node.visualAnchor : node.Owner();

  Object& marker = Owner().Instantiate([&](Object& parent) -> Object& { return prefab(parent, node); });
  marker.SetWorldPosition(place.WorldPosition());
  marker.rotation = node.Owner().rotation;
}

void NodeMap::OnCreate() {
  Init();
  Listen(currentRegion.changed, &NodeMap::SetConnectionFocus);
}

// These members are static and would otherwise carry over into the next map.
void NodeMap::OnDestroy() {
  nodes.clear();
  connections.clear();
  airRoutesEnabled = false;
}

void NodeMap::SetNodeUID(Node& node) {
  constexpr int idLimit = 1'000'000;
  core::Random& random = node.Tree().services.Get<engine::Chance>().visuals;
  do {
    node.nodeID = random.Int(0, idLimit);
  } while (std::ranges::count(nodes, node.nodeID, &Node::nodeID) > 0);
}

std::optional<NodePath> NodeMap::IterativeDeepeningSearch(Node& origin, Node& destination) {
  return &origin != &destination ? DepthLimitedSearch(origin, destination) : std::nullopt;
}

// Goes one hop deeper at a time, so the first path to arrive is a shortest one.
std::optional<NodePath> NodeMap::DepthLimitedSearch(Node& root, Node& goal) {
  // The root is entered with no predecessor, which keeps the search from returning to it and marks
  // where PathAlong stops.
  SearchTrail trail{{&root, nullptr}};
  std::queue<Node*> frontier;
  for (frontier.push(&root); !frontier.empty(); frontier.pop()) {
    for (Node* neighbour : frontier.front()->connections) {
      // The goal has to pass CanEnter as well, but the root is not tested. Nodes are marked when
      // first reached, so each is queued at most once.
      if (!CanEnter(*neighbour) || trail.contains(neighbour)) {
        continue;
      }
      trail[neighbour] = frontier.front();
      if (neighbour == &goal) {
        return PathAlong(trail, goal);
      }
      frontier.push(neighbour);
    }
  }
  return std::nullopt;
}

bool NodeMap::CanEnter(const Node& node) {
  if (node.type == Node::NodeType::MARITIME) {
    return node.Tree().services.Get<Shared>().seaRoutesEnabled.Value();
  }
  return node.type != Node::NodeType::AIR || airRoutesEnabled;
}

}  // namespace game
