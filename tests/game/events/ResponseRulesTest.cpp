/*
 * Checks how the effects of an event response change money, loyalty, regions and laboratories, and
 * how passive effects run for their days and end. Apply wraps one effect in a response and runs
 * ApplyResponse on Andes, while TotalChange and CanChoose are asked about whole responses. Start
 * puts a PassiveEffect straight on the region's object. The shared multipliers enter into the
 * sums, so tests set the ones they count on first.
 */
#include "game/events/PassiveEffect.hpp"
#include "game/events/ResponseRules.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

struct ResponseRulesTest : WorldScene {
  using enum ChairmanEvent::Parameter;

  static Region& Andes() { return At("Andes"); }
  void Apply(const ResponseEffect& effect) { ApplyResponse({"", {effect}}, Andes(), shared, library); }
  static void Start(PassiveEffect::Effect kind, float value, int duration) {
    Andes().Owner().Add<PassiveEffect>().Init(kind, value, duration);
  }

  // A PASSIVE_EFFECT of value 0 picks this single entry: cartel severity goes from 0.5 to 0.75.
  PassiveEffectLibrary library{{{PassiveEffect::Effect::CARTEL_SEVERITY, 0.25F, 3}}};
};

TEST_F(ResponseRulesTest, EachEffectChangesItsValueByItsOwnFactorAndWithinItsBounds) {
  // No two multipliers share a value, so one used in another's place shows in the result. The
  // demand modifiers are added, not multiplied.
  const std::vector<std::pair<FloatVariable*, float>> tuning{
      {&shared.eventMoneyCostMult, 0.8F},          {&shared.eventMoneyProfitMult, 1.5F},
      {&shared.eventLoyaltyCostMult, 3},           {&shared.eventLoyaltyProfitMult, 2},
      {&shared.eventControlCostMult, 0.5F},        {&shared.eventControlProfitMult, 1.2F},
      {&shared.eventPoliceSeverityCostMult, 0.7F}, {&shared.eventPoliceSeverityProfitMult, 1.3F},
      {&shared.eventCartelSeverityCostMult, 0.6F}, {&shared.eventCartelSeverityProfitMult, 1.4F},
      {&shared.eventDemandCostModifier, 0.2F},     {&shared.eventDemandProfitModifier, 0.1F},
      {&shared.mobsterSpecialOptionFree, 1},       {&shared.schemerSpecialOptionFree, 2},
  };
  for (const auto& [variable, value] : tuning) {
    variable->Set(value);
  }
  Region& region = Andes();
  Laboratory& lab = BuildLab("Andes");
  region.minPoliceSeverity = 0.1F;
  region.minCartelSeverity = 0.2F;

  struct Case {
    ResponseEffect effect;
    // A reference, so that the check reads the figure after Apply; it must be bound to the
    // variable's own storage, not to a copy.
    const float& changed;
    float expected;
  };
  // Money: 0.5 - 100 * 0.8 = -79.5. A rise in police severity counts as a cost, 0.5 + 0.1 * 0.7 =
  // 0.57, and a fall stops at minPoliceSeverity. Demand starts at 1: 1 - 0.5 + 0.2 = 0.7. With its
  // free option at 1 a mobster cost of 3 takes nothing; with the schemer option at 2 the cost is
  // taken and stops at 0.
  const std::vector<Case> cases{
      {{MONEY, -100}, shared.currentMoney.Value(), -79.5F},
      {{MONEY, 100}, shared.currentMoney.Value(), 150.5F},
      {{LOYALTY, 0.1F}, shared.loyalty.Value(), 0.7F},
      {{LOYALTY, 0.4F}, shared.loyalty.Value(), 1},
      {{LOYALTY, -0.2F}, shared.loyalty.Value(), -0.1F},
      {{CONTROL, 0.1F}, region.control, 0.62F},
      {{CONTROL, -0.1F}, region.control, 0.45F},
      {{CONTROL, -2}, region.control, 0},
      {{SEVERITY_POLICE, 0.1F}, region.policeSeverity, 0.57F},
      {{SEVERITY_POLICE, -0.1F}, region.policeSeverity, 0.37F},
      {{SEVERITY_POLICE, -1}, region.policeSeverity, 0.1F},
      {{SEVERITY_CARTEL, 0.1F}, region.cartelSeverity, 0.56F},
      {{SEVERITY_CARTEL, -0.1F}, region.cartelSeverity, 0.36F},
      {{SEVERITY_CARTEL, -1}, region.cartelSeverity, 0.2F},
      {{SEVERITY_CARTEL, 1}, region.cartelSeverity, 1},
      {{AFFINITY_MOBSTER, -3}, shared.affinityMobster.Value(), 0.5F},
      {{AFFINITY_MOBSTER, 2}, shared.affinityMobster.Value(), 2.5F},
      {{AFFINITY_SCHEMER, -3}, shared.affinitySchemer.Value(), 0},
      {{AFFINITY_SUBTERFUGE, 1}, shared.affinitySubterfuge.Value(), 1.5F},
      {{PERSONALITY_MOBSTER, 1}, shared.personalityMobster.Value(), 0.33F},
      {{PRODUCTION, 0.5F}, lab.baseProduction, 1},
      {{DEMAND, -0.5F}, region.localDemand, 0.7F},
      {{DEMAND, 0.5F}, region.localDemand, 1.6F},
      {{DEMAND, 9}, region.localDemand, 5},
      {{PASSIVE_EFFECT, 0}, region.cartelSeverity, 0.75F},
  };
  for (const auto& [effect, changed, expected] : cases) {
    for (FloatVariable* variable : {&shared.currentMoney, &shared.loyalty, &shared.affinityMobster,
                                    &shared.affinitySchemer, &shared.affinitySubterfuge}) {
      variable->Set(0.5F);
    }
    region.control = region.policeSeverity = region.cartelSeverity = 0.5F;
    region.localDemand = 1;
    Apply(effect);
    EXPECT_NEAR(changed, expected, tolerance) << static_cast<int>(effect.parameter) << " by " << effect.value;
  }
}

// What the dialog predicts is what answering then does: every effect of the kind counts, each as it is
// applied.
TEST_F(ResponseRulesTest, ATotalAddsUpEachEffectOfItsKindAsItWillBeApplied) {
  shared.eventMoneyProfitMult.Set(2);
  shared.eventMoneyCostMult.Set(0.5F);
  shared.eventPoliceSeverityCostMult.Set(0.7F);
  shared.eventPoliceSeverityProfitMult.Set(1.3F);
  shared.eventDemandProfitModifier.Set(0.1F);
  shared.mobsterSpecialOptionFree.Set(1);
  // For money this makes 300 * 2 + 50 * 2 - 100 * 0.5 = 650; the loyalty effect is passed over.
  const EventResponse earnings{"", {{MONEY, 300}, {MONEY, 50}, {LOYALTY, 0.1F}, {MONEY, -100}}};
  // Police: 0.1 * 0.7 - 0.1 * 1.3 = -0.06. The demand modifier joins each effect, 2 * (0.5 + 0.1)
  // = 1.2, and the free mobster option drops the cost of 3 but keeps the gain of 2.
  const struct {
    EventResponse response;
    ChairmanEvent::Parameter kind;
    float total;
  } cases[] = {
      {earnings, MONEY, 650},
      {earnings, CONTROL, 0},
      {{"", {{SEVERITY_POLICE, 0.1F}, {SEVERITY_POLICE, -0.1F}}}, SEVERITY_POLICE, -0.06F},
      {{"", {{DEMAND, 0.5F}, {DEMAND, 0.5F}}}, DEMAND, 1.2F},
      {{"", {{AFFINITY_MOBSTER, -3}, {AFFINITY_MOBSTER, 2}}}, AFFINITY_MOBSTER, 2},
  };
  for (const auto& [response, kind, total] : cases) {
    EXPECT_NEAR(TotalChange(response, kind, shared), total, tolerance) << static_cast<int>(kind);
  }

  shared.currentMoney.Set(0);
  ApplyResponse(earnings, Andes(), shared, library);
  EXPECT_FLOAT_EQ(shared.currentMoney.Value(), 650);
}

TEST_F(ResponseRulesTest, LaboratoriesChangeLevelAndAreLostWithoutRefund) {
  const Laboratory& lab = BuildLab("Andes");
  BuildRoute({"Andes", "Amazonia"});
  // With both refunds set to 1, a refund paid out would show in the money compared at the end.
  shared.labRefund.Set(1);
  shared.routeRefund.Set(1);
  const float money = shared.currentMoney.Value();

  // A rise of 0.3 leaves level 2 as it is, while a fall of 0.3 already costs a level.
  for (const auto& [change, level] : {std::pair{1.0F, 2}, {0.3F, 2}, {-0.3F, 1}}) {
    Apply({PRODUCTION, change});
    EXPECT_EQ(lab.upgradeLevel, level);
  }
  Apply({DESTROY_ROUTE});
  EXPECT_EQ(lab.RouteCount(), 0);
  // The first round removes the laboratory, so lab must not be read from here on; the other three
  // must do nothing where none stands.
  for (const auto parameter : {DESTROY_LAB, DESTROY_LAB, DESTROY_ROUTE, PRODUCTION}) {
    Apply({parameter, 1});
    EXPECT_FALSE(Andes().regionLab);
  }
  EXPECT_EQ(shared.currentMoney.Value(), money);
}

TEST_F(ResponseRulesTest, OnlyLoyaltyDemandAndTokenCostsRefuseAResponse) {
  shared.loyalty.Set(0.2F);
  // Even a multiplier of 0 does not make loyalty free: the check takes the plain value, so 0.2 -
  // 0.3 is refused.
  shared.eventLoyaltyCostMult.Set(0);
  shared.affinityMobster.Set(2);
  shared.affinitySchemer.Set(-5);
  shared.subterfugeSpecialOptionFree.Set(2);
  Andes().localDemand = 1;
  // Demand may go from 1 to 5 but not to 5.5 or 0, and mobster tokens from 2 to 0 but not below. A
  // gain passes even with schemer tokens at -5, and the free subterfuge option lets a cost of 3
  // through.
  const std::vector<std::pair<ResponseEffect, bool>> cases{
      {{MONEY, -1e9F}, true},
      {{CONTROL, -2}, true},
      {{LOYALTY, -0.2F}, true},
      {{LOYALTY, -0.3F}, false},
      {{DEMAND, -0.5F}, true},
      {{DEMAND, -1}, false},
      {{DEMAND, 4}, true},
      {{DEMAND, 4.5F}, false},
      {{AFFINITY_MOBSTER, -2}, true},
      {{AFFINITY_MOBSTER, -3}, false},
      {{AFFINITY_SCHEMER, 1}, true},
      {{AFFINITY_SUBTERFUGE, -3}, true},
  };
  for (const auto& [effect, accepted] : cases) {
    EXPECT_EQ(CanChoose({"", {{MONEY, 1}, effect}}, Andes(), shared), accepted)
        << static_cast<int>(effect.parameter) << " by " << effect.value;
  }
}

using PassiveEffectTest = ResponseRulesTest;

TEST_F(PassiveEffectTest, EffectsAddUpAndEachEndsOnItsOwnDay) {
  using enum PassiveEffect::Effect;
  Andes().localDemand = 1;
  Start(DEMAND, 1, 2);
  Start(DEMAND, 2, 3);
  Start(DEMAND, 4, -1);
  time->SetTimeNormal();
  // 1 + 1 + 2 + 4 = 8 at first; then the effects of two and three days drop out in turn, and the
  // one with duration -1 stays.
  for (const float demand : {8.0F, 7.0F, 5.0F, 5.0F}) {
    Wait(1);
    EXPECT_EQ(Andes().localDemand, demand);
  }
}

TEST_F(PassiveEffectTest, ProductionIsTakenBackOnlyFromTheLaboratoryThatGotIt) {
  const Laboratory& first = BuildLab("Andes");
  Start(PassiveEffect::Effect::LAB_PRODUCTION, 0.5F, 2);
  EXPECT_EQ(first.bonusProduction, 0.5F);
  // The effect now ends in a region with another laboratory; taking 0.5 from that one would leave
  // it at -0.5.
  Andes().RemoveLaboratory(false);
  const Laboratory& second = BuildLab("Andes");
  Play(4);
  EXPECT_EQ(Andes().Owner().Get<PassiveEffect>(), nullptr);
  EXPECT_EQ(second.bonusProduction, 0);
}

TEST_F(PassiveEffectTest, LiftingLeavesOutTimedEffectsAndRestoresTheExactValue) {
  using enum PassiveEffect::Effect;
  Andes().policeSeverity = 0.1F;
  Start(POLICE_SEVERITY, 0.2F, -1);
  Start(POLICE_SEVERITY, 0.7F, 5);
  Start(POLICE_SEVERITY, -0.05F, 5);
  const float running = Andes().policeSeverity;
  {
    const TimedEffectsLifted lifted;
    EXPECT_NEAR(Andes().policeSeverity, 0.3F, tolerance);
  }
  // Compared exactly: subtracting floats and adding them again could miss the old value by a last
  // bit.
  EXPECT_EQ(Andes().policeSeverity, running);
}

}  // namespace
}  // namespace game
