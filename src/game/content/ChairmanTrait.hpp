#pragma once

#include <string>
#include <vector>

#include "game/content/Upgrade.hpp"

namespace game {

// An amount added to a shared variable for as long as a trait is held.
struct ChairmanTraitEffect {
  enum class Parameter {
    NONE,
    BUILDING_COST_MULT,
    BUILDING_REFUND_MULT,
    CAPTURE_GAIN_MULT,
    CONTROL_GAIN_MULT,
    CONTROL_LOSSPERTICK_MULT,
    NOTORIETY_GAIN_MULT,
    LOYALTY_LOSS_THRESHOLD,
    POLICE_SEVERITY_GAINPERTICK_MULT,
    POLICE_SEVERITY_LOSSPERTICK_MULT,
    CARTEL_SEVERITY_GAINPERTICK_MULT,
    CARTEL_SEVERITY_LOSSPERTICK_MULT,
    EVENT_MONEY_COST_MULT,
    EVENT_MONEY_PROFIT_MULT,
    EVENT_LOYALTY_COST_MULT,
    EVENT_LOYALTY_PROFIT_MULT,
    EVENT_CONTROL_COST_MULT,
    EVENT_CONTROL_PROFIT_MULT,
    EVENT_POLICESEVERITY_COST_MULT,
    EVENT_POLICESEVERITY_PROFIT_MULT,
    EVENT_CARTELSEVERITY_COST_MULT,
    EVENT_CARTELSEVERITY_PROFIT_MULT,
    EVENT_DEMAND_COST_MODIFIER,
    EVENT_DEMAND_PROFIT_MODIFIER,
    MOBSTER_SPECIAL_OPTION_FREE,
    SUBTERFUGE_SPECIAL_OPTION_FREE,
    SCHEMER_SPECIAL_OPTION_FREE,
  };

  Parameter parameter = Parameter::NONE;
  float effectValue = 0;

  static void Fields(auto& self, auto field) {
    field("parameter", self.parameter);
    field("effectValue", self.effectValue);
  }
};

// A bonus that the chairman holds while one affinity's whole tokens reach a threshold.
class ChairmanTrait : public TitledRecord {
 public:
  ChairmanTrait() = default;

  int level = 0;  // For the writers; the game does not read it.
  std::string title;
  std::string desc;
  Upgrade::CostType costType = Upgrade::CostType::AFFINITY_MOBSTER;  // Its track.
  float requiredTokens = 0;
  std::vector<ChairmanTraitEffect> effects;
  bool obtained = false;

  std::string textAssetPath;
  engine::Picture img;

  static void Fields(auto& self, auto field) {
    field("level", self.level);
    field("title", self.title);
    field("desc", self.desc);
    field("costType", self.costType);
    field("requiredTokens", self.requiredTokens);
    field("effects", self.effects);
    field("obtained", self.obtained);
  }

  // Empty for a trait on no track.
  std::string BaseLocID() const override;
};

}  // namespace game
