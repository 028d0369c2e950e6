#pragma once

#include <array>

#include "game/chairman/abilities/TimedAbility.hpp"
#include "game/world/Region.hpp"
#include "game/world/TimedEffect.hpp"

namespace game {

// Wins or loses a random sum. The stakes grow with the business, ever more slowly.
class AbilityCasinoGamble final : public ChairmanAbility {
 public:
  struct Bounds {
    float minBound = 0;
    float maxBound = 0;
    float minAbs = 0;
    float maxAbs = 0;
  };

  using ChairmanAbility::ChairmanAbility;

  // The largest loss and the largest win for each unit of `currentMoneyGain`.
  float minMultiplier = 200;
  float maxMultiplier = 1500;

  Bounds GetSoftCappedBounds() const;

  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_CASINO_GAMBLE_TITLE"); }
  std::string AbilityDescription() const override;

 private:
  FloatVariable& currentMoney = shared.currentMoney;

  // Not the day's takings, which maintenance turns into a large loss once a month.
  FloatVariable& currentMoneyGain = shared.maxLabProduction;
};

// Removes the selected region's laboratory, and refunds it and its routes in full.
class AbilityDismantleLab final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  bool IsValid() const override { return regionVariable.Value() && regionVariable.Value()->regionLab; }
  std::string_view Requirement() const override { return "ABILITY_NEEDS_LAB"; }
  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_EFFICIENCY_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_EFFICIENCY_DESC"); }

 private:
  FloatVariable& labRefund = shared.labRefund;
  FloatVariable& routeRefund = shared.routeRefund;
  RegionVariable& regionVariable = shared.selectedRegion;
};

// Holds at zero everything that debt can cost in loyalty. A loss written meanwhile takes effect afterwards.
class AbilityStillLoyalty final : public TimedAbility, public TimedEffect {
 public:
  using TimedAbility::TimedAbility;

  void RemoveEffect() override;
  void Tick() override;
  void Lift(TimedEffectsLifted& lifted) override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_STILL_LOYALTY_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_STILL_LOYALTY_DESC"); }

 private:
  struct HeldLoss {
    FloatVariable& variable;
    float prevValue = 0;
  };

  void StartEffect() override;
  void HoldLosses();

  std::array<HeldLoss, 3> losses{
      {{shared.loyaltyLossLesser}, {shared.loyaltyLossGreater}, {shared.loyaltyLossLimit}}};
};

// Brings on an event in the selected region.
class AbilityTriggerEvent final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  bool IsValid() const override { return selectedRegion.Value() != nullptr; }
  std::string_view Requirement() const override { return "ABILITY_NEEDS_REGION"; }
  void ApplyEffect() override { forceTriggerEvent.Raise(*selectedRegion.Value()); }
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_TROUBLEMAKER_TITLE"); }
  std::string AbilityDescription() const override;

 private:
  RegionEvent& forceTriggerEvent = shared.forceEvent;
  RegionVariable& selectedRegion = shared.selectedRegion;
};

// Swaps the open event for another.
class AbilityReroll final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_REROLL_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_REROLL_DESC"); }

 private:
  VoidEvent& rerollEvent = shared.rerollEvent;
  VoidEvent& discardEvent = shared.discardEvent;
};

}  // namespace game
