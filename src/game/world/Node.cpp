/*
 * Answers questions about a node's neighbours by scanning its connections in their listed order,
 * and enters each node in NodeMap when it is created.
 */
#include "game/world/Node.hpp"

#include <algorithm>

#include "game/world/NodeMap.hpp"
#include "game/world/Region.hpp"

namespace game {

Region* Node::GetRegion() const {
  return Owner().Get<Region>();
}

bool Node::LeadsTo(const Node& other) const {
  return std::ranges::find(connections, &other) != connections.end();
}

Node* Node::GetSeaConnection() const {
  const auto sea = std::ranges::find(connections, NodeType::MARITIME, &Node::type);
  return sea != connections.end() ? *sea : nullptr;
}

void Node::OnCreate() {
  NodeMap::AddNode(*this);
}

}  // namespace game
