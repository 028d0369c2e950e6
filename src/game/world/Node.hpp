#pragma once

#include <vector>

#include "game/state/GameComponent.hpp"

namespace game {

// A place that routes can pass: a region, an airport or a stretch of sea. Nodes last as long as their scene.
class Node final : public GameComponent {
 public:
  enum class NodeType { REGION, AIR, MARITIME };

  Node(Object& owner, NodeType type)
      : GameComponent(owner), type(type), visualAnchor(owner.AddChild("Visual Anchor")) {}

  const NodeType type;
  Object& visualAnchor;            // Where ribbons and planes start and end.
  std::vector<Node*> connections;  // Where a route may go from here.
  int nodeID = -1;

  // Null for an airport or a sea.
  Region* GetRegion() const;

  bool LeadsTo(const Node& other) const;

  // The first neighbouring sea, or null.
  Node* GetSeaConnection() const;
  bool HasSeaConnections() const { return GetSeaConnection() != nullptr; }

 private:
  void OnCreate() override;
};

// The nodes of a route, from its origin to its destination.
using NodePath = std::vector<Node*>;

inline int Hops(const NodePath& path) {
  return path.empty() ? 0 : static_cast<int>(path.size()) - 1;
}

}  // namespace game
