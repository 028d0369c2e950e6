#pragma once

#include <algorithm>
#include <vector>

#include "game/world/Route.hpp"
#include "game/world/RuntimeSaveable.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// The player's production site in a region. It sells there, and sends its whole production down each of its
// routes besides.
class Laboratory final : public TickBehavior, public IRuntimeSaveable {
 public:
  static constexpr std::string_view prefabType = "Laboratory";
  static constexpr float startingProduction = 0.5F;
  static constexpr float productionPerUpgrade = 0.5F;

  using TickBehavior::TickBehavior;
  static Object& Prefab(Object& parent);

  Ref<Region> region;
  float baseProduction = startingProduction;  // Units per tick.
  float bonusProduction = 0;                  // From passive effects; may be negative.
  int upgradeLevel = 0;
  bool controlGainMode = false;  // All production goes into control of the region.

  float TotalProduction() const { return std::max(baseProduction + bonusProduction, 0.0F); }

  bool HasRoomToGrow() const { return baseProduction < maxLabProduction.Value(); }
  bool HasRoomForRoute() const { return RouteCount() < maxRoutesPerLab.Value(); }

  bool ProductionPaused() const { return productionPaused; }
  void SetProductionPaused(bool value);

  // Marks the region as supplied by this laboratory.
  void UpdateSupply();

  // The oldest first.
  const std::vector<Ref<Route>>& Routes() const { return routes; }
  int RouteCount() const { return static_cast<int>(routes.size()); }
  Route& GetRoute(int index) const { return *routes.at(index); }

  void AddRoute(Route& route);
  void RemoveRoute(int index, bool refund) { RemoveRoute(GetRoute(index), refund); }
  void RemoveRoute(Route& route, bool refund);
  void RemoveLastRoute(bool refund);

  void ApplyMaintenanceCost() { currentMoney.Add(-labMaintenanceCost.Value()); }

  bool IsLab() const override { return true; }
  void Tick() override;
  void OnSave(std::ostream& writer) const override;
  void OnLoad(std::istream& reader) override;

 private:
  friend class Route;

  void OnCreate() override;
  void OnDestroy() override;
  void DisplayRoutesAs(bool paused);

  // Called by a route as it ends, whatever ends it.
  void ForgetRoute(Route& route);

  FloatVariable& currentMoney = shared.currentMoney;
  FloatVariable& labMaintenanceCost = shared.labMaintenanceCost;
  FloatVariable& maxLabProduction = shared.maxLabProduction;
  IntVariable& maxRoutesPerLab = shared.maxRoutesPerLab;
  VoidEvent& monthlyTick = shared.monthPassed;

  std::vector<Ref<Route>> routes;
  bool productionPaused = false;
};

}  // namespace game
