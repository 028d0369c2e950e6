#pragma once

#include <string>
#include <vector>

#include "engine/services/Resources.hpp"
#include "game/content/TitledRecord.hpp"

namespace engine {
class Object;
}

namespace game {

// A value that buying an upgrade sets. Only some of the parameters act on anything.
struct UpgradeEffect {
  enum class Parameter {
    NONE,
    LAB_PRODUCTION,
    LOCAL_LAB_PRODUCTION,
    LAB_COST,
    LAB_REFUND,
    MAX_LABS,
    MAX_ROUTES_PER_LAB,
    ROUTE_REFUND,
    ROUTE_COST,
    ENABLE_AIR_ROUTES,
    ENABLE_MARITIME_ROUTES,
    ENABLE_REROUTING,
    AFFINITY_MOBSTER,
    AFFINITY_SUBTERFUGE,
    AFFINITY_SCHEMER,
    PERSONALITY_MOBSTER,
    PERSONALITY_SUBTERFUGE,
    PERSONALITY_SCHEMER,
    CAPTURE_PROGRESS,
    SEVERITY_P_GAIN_PER_TICK,
    SEVERITY_P_LOSS_PER_TICK,
    SEVERITY_C_GAIN_PER_TICK,
    SEVERITY_C_LOSS_PER_TICK,
    MARKET_CONTROL_GAIN_PER_TICK,
    MARKET_CONTROL_LOSS_PER_TICK,
    CAPTURE_GAIN_PER_TICK,
    CAPTURE_LOSS_AMOUNT,
    LOYALTY_LOSS_THRESHOLD,
    LOYALTY_LOSS_PER_TICK,
    EVENT_MONEY_COST,
    EVENT_MONEY_PROFIT,
    EVENT_LOYALTY_COST,
    EVENT_LOYALTY_PROFIT,
    EVENT_MARKET_CONTROL_COST,
    EVENT_MARKET_CONTROL_PROFIT,
    EVENT_P_SEVERITY_COST,
    EVENT_P_SEVERITY_PROFIT,
    EVENT_C_SEVERITY_COST,
    EVENT_C_SEVERITY_PROFIT,
  };

  Parameter parameter = Parameter::NONE;
  float value = 0;

  static void Fields(auto& self, auto field) {
    field("parameter", self.parameter);
    field("value", self.value);
  }
};

// A place in an upgrade grid, or a size in whole units.
struct GridCell {
  int x = 0;
  int y = 0;

  static void Fields(auto& self, auto field) {
    field("x", self.x);
    field("y", self.y);
  }
};

// A lasting improvement, bought with money or tokens from a grid or a chain of slots.
class Upgrade : public TitledRecord {
 public:
  // The currency of a price, and the track of a trait. Its order is not that of the personalities.
  enum class CostType { MONEY, AFFINITY_MOBSTER, AFFINITY_SUBTERFUGE, AFFINITY_SCHEMER };

  Upgrade() = default;

  GridCell coordinates;
  std::string title;  // As authored. Upgrades with one title share their translations.
  std::string desc;
  std::string img_path;
  float cost = 0;
  bool unlocked = false;
  bool obtained = false;
  bool startsUnlocked = false;
  CostType costType = CostType::MONEY;
  std::vector<UpgradeEffect> effects;

  std::string textAssetPath;
  std::vector<engine::Ref<Upgrade>> adjacentUpgrades;
  engine::Ref<engine::Object> parentNode;  // Shown while the upgrade is unlocked.
  engine::Picture img;

  static void Fields(auto& self, auto field) {
    field("coordinates", self.coordinates);
    field("title", self.title);
    field("desc", self.desc);
    field("img_path", self.img_path);
    field("cost", self.cost);
    field("unlocked", self.unlocked);
    field("obtained", self.obtained);
    field("startsUnlocked", self.startsUnlocked);
    field("costType", self.costType);
    field("effects", self.effects);
  }

  std::string BaseLocID() const override;

  // Another upgrade in this cell or one of the eight around it, whatever the grid's shape.
  bool IsAdjacent(const Upgrade& other) const;
  void SetAdjacents(std::vector<engine::Ref<Upgrade>> neighbours);
  void UnlockAdjacents() { SetAdjacentsUnlocked(true); }
  void LockAdjacents() { SetAdjacentsUnlocked(false); }

  // Also shows or hides the node.
  void SetUnlocked(bool value);

 private:
  void SetAdjacentsUnlocked(bool value);
};

}  // namespace game
