#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/world/MapViews.hpp"
#include "game/world/Node.hpp"

namespace game {

// The graph that routes run on: it finds paths and the ribbons along them, and highlights the routes of the
// selected region.
class NodeMap final : public GameComponent {
 public:
  // Builds the marker of a node under the given parent.
  using MarkerTemplate = std::function<Object&(Object& parent, Node& node)>;

  using GameComponent::GameComponent;

  MarkerTemplate nodePrefabUI;
  MarkerTemplate airportPrefabUI;
  MarkerTemplate portPrefabUI;

  static void AddNode(Node& node);
  static Node* FindNode(std::string_view name);
  static std::size_t NodeCount() { return nodes.size(); }

  // Collects the scene's ribbons.
  void Init();

  // Seas can be crossed exactly while `seaRoutesEnabled` is true.
  void EnableMaritimeRoutes() { seaRoutesEnabled.Set(true); }
  static void EnableAirRoutes() { airRoutesEnabled = true; }

  // The path of fewest hops, both ends included; none when there is no way, or nowhere to go.
  static std::optional<NodePath> CreateRoute(Node& origin, Node& destination);

  // The seas to pass from a node to a coast that it does not lead to: of the sea links of each end (or the
  // node itself, when it is a sea), the two whose crossing the map draws shortest, so that no crossing sails
  // past its end and back; on a tie, the links listed first. A sea that both ends share is passed once.
  static NodePath SeaCrossing(Node& from, Node& to);

  // The ribbons along a path, in its order.
  static std::vector<ConnectionRibbon*> GetRouteConnections(const NodePath& path);

  void SetConnectionFocus();
  static void UnfocusAllConnections();

  void InitNodeUI(Node& node);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static void SetNodeUID(Node& node);
  static std::optional<NodePath> IterativeDeepeningSearch(Node& origin, Node& destination);
  static std::optional<NodePath> DepthLimitedSearch(Node& root, Node& goal);
  static bool CanEnter(const Node& node);

  static inline std::vector<Ref<Node>> nodes;
  static inline std::vector<Ref<ConnectionRibbon>> connections;
  static inline bool airRoutesEnabled = false;

  BoolVariable& seaRoutesEnabled = shared.seaRoutesEnabled;
  RegionVariable& currentRegion = shared.selectedRegion;
};

}  // namespace game
