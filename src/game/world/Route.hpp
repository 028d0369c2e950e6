#pragma once

#include <vector>

#include "game/world/MapViews.hpp"
#include "game/world/Node.hpp"
#include "game/world/RuntimeSaveable.hpp"

namespace game {

class Laboratory;

// Carries a laboratory's production along a path and sells it in the region at the end. Its object is a
// child of the laboratory's, and it has no tick of its own.
class Route final : public GameComponent, public IRuntimeSaveable {
 public:
  static constexpr std::string_view prefabType = "Route";

  using GameComponent::GameComponent;
  static Object& Prefab(Object& parent);

  // Opens the route along a path of two or more nodes that starts and ends in regions.
  void Init(NodePath path);

  Laboratory* Lab() const;
  Region* Origin() const;
  Region* Destination() const { return destination; }
  const NodePath& NodeList() const { return nodes; }
  const std::vector<Ref<ConnectionRibbon>>& Connections() const { return connections; }
  int NodesTraversed() const { return Hops(nodes); }

  // Tells each of the route's ribbons, in the order of its path.
  void ForEachConnection(void (ConnectionRibbon::*tell)()) const;

  bool Paused() const { return paused; }
  void SetPaused(bool value);
  bool OriginLabPaused() const { return originLabPaused; }
  void SetOriginLabPaused(bool value);

  void SendProduction(float production);
  void ApplyMaintenanceCost() { currentMoney.Add(-routeMaintenanceCost.Value()); }

  void OnSave(std::ostream& writer) const override;
  void OnLoad(std::istream& reader) override;

 private:
  void OnDestroy() override;

  // Marks the destination as supplied by the route.
  void Deliver(float production);
  void OnPauseChanged();
  void TakeUsage() const;
  void GiveBackUsage() const;

  FloatVariable& currentMoney = shared.currentMoney;
  IntVariable& routeCount = shared.routeCount;
  FloatVariable& routeMaintenanceCost = shared.routeMaintenanceCost;
  VoidEvent& monthlyTick = shared.monthPassed;

  NodePath nodes;
  Ref<Region> destination;
  std::vector<Ref<ConnectionRibbon>> connections;
  Ref<Object> planeSpawner;
  bool paused = false;
  bool originLabPaused = false;
  bool graphicPaused = false;  // The usage held on the ribbons is an inactive one.
};

}  // namespace game
