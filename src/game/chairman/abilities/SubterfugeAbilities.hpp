#pragma once

#include "game/chairman/abilities/TimedAbility.hpp"
#include "game/world/Region.hpp"

namespace game {

// Grants five to ten tokens, each of a random kind.
class AbilityInspiration final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_INSPIRATION_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_INSPIRATION_DESC"); }

 private:
  FloatVariable& affinityMobster = shared.affinityMobster;
  FloatVariable& affinitySubterfuge = shared.affinitySubterfuge;
  FloatVariable& affinitySchemer = shared.affinitySchemer;
};

// Deals the whole tokens out again at random. Someone who owes more than he holds has nothing to deal.
class AbilityShuffleAffinites final : public ChairmanAbility {
 public:
  using ChairmanAbility::ChairmanAbility;

  void ApplyEffect() override;
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_BIPOLARITY_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_BIPOLARITY_DESC"); }

 private:
  FloatVariable& affinityMobster = shared.affinityMobster;
  FloatVariable& affinitySubterfuge = shared.affinitySubterfuge;
  FloatVariable& affinitySchemer = shared.affinitySchemer;
};

// Has the selected region's laboratory work for control instead of money.
class AbilityLabControlMode final : public TimedAbility {
 public:
  using TimedAbility::TimedAbility;

  bool IsValid() const override { return selectedRegion.Value() && selectedRegion.Value()->regionLab; }
  std::string_view Requirement() const override { return "ABILITY_NEEDS_LAB"; }
  void RemoveEffect() override { SetControlGainMode(false); }
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_CONTROL_MODE_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_CONTROL_MODE_DESC"); }

 private:
  void StartEffect() override;
  void SetControlGainMode(bool on);

  RegionVariable& selectedRegion = shared.selectedRegion;

  Ref<Region> targetRegion;
};

// Has every laboratory and route turn its surplus into loyalty.
class AbilityLabLoyaltyMode final : public TimedAbility {
 public:
  using TimedAbility::TimedAbility;

  void RemoveEffect() override { controlToLoyaltyMode.Set(false); }
  std::string AbilityTitle() const override { return terms.Translate("ABILITY_LOYALTY_MODE_TITLE"); }
  std::string AbilityDescription() const override { return terms.Translate("ABILITY_LOYALTY_MODE_DESC"); }

 private:
  void StartEffect() override { controlToLoyaltyMode.Set(true); }

  BoolVariable& controlToLoyaltyMode = shared.controlToLoyaltyMode;
};

}  // namespace game
