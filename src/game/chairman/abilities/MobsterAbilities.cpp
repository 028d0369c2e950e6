/*
 * Works out what the abilities do to the shared state when they are used. The casino takes its
 * draw and its description from the same bounds, so the text states the range that is drawn from.
 * Dismantling changes shared rates around a single call, while the loyalty ability takes values
 * away on every running tick and gives them back in RemoveEffect().
 */
#include "game/chairman/abilities/MobsterAbilities.hpp"

#include <cmath>

#include "core/Strings.hpp"
#include "game/state/Figures.hpp"

namespace game {
namespace {

constexpr float casinoWinCap = 1'000'000;

// Under the default rounding mode a half goes to the even hundred: 250 becomes 200, 350 becomes
// 400.
float RoundToHundreds(float amount) {
  return 100 * std::nearbyint(amount / 100);
}

// Close to `amount` while that is small, and never as much as `cap`.
float SoftCap(float amount, float cap) {
  return amount > 0 && cap > 0 ? amount * cap / (amount + cap) : 0;
}

}  // namespace

AbilityCasinoGamble::Bounds AbilityCasinoGamble::GetSoftCappedBounds() const {
  const auto stake = [gain = currentMoneyGain.Value()](float multiplier, float cap) {
    return RoundToHundreds(SoftCap(std::abs(RoundToHundreds(gain * multiplier)), cap));
  };
  // Scaling the cap by the multipliers keeps loss and win in proportion. A gain of 1000 gives raw
  // stakes of 200,000 and 1,500,000; with caps of about 133,333 and 1,000,000 they shrink to
  // 80,000 and 600,000, still 1 to 7.5.
  const float lossCap = maxMultiplier > 0 ? minMultiplier / maxMultiplier * casinoWinCap : casinoWinCap;
  const float loss = stake(minMultiplier, lossCap);
  const float win = stake(maxMultiplier, casinoWinCap);
  return {.minBound = -loss, .maxBound = win, .minAbs = loss, .maxAbs = win};
}

void AbilityCasinoGamble::ApplyEffect() {
  const Bounds bounds = GetSoftCappedBounds();
  currentMoney.Add(RoundToHundreds(GameplayRandom().Float(bounds.minBound, bounds.maxBound)));
}

std::string AbilityCasinoGamble::AbilityDescription() const {
  const Bounds bounds = GetSoftCappedBounds();
  std::string text = terms.Translate("ABILITY_CASINO_GAMBLE_DESC");
  for (const auto& [placeholder, amount] : {std::pair{"{minAbs}", bounds.minAbs},
                                            {"{maxAbs}", bounds.maxAbs},
                                            {"{minBound}", bounds.minBound},
                                            {"{maxBound}", bounds.maxBound}}) {
    text = core::ReplaceAll(text, placeholder, Figures(terms).Whole(amount));
  }
  return text;
}

// The removal must run between the two pairs of writes, or it would pay the usual rates. IsValid()
// has to hold, since the region is dereferenced.
void AbilityDismantleLab::ApplyEffect() {
  const float usualLabRefund = labRefund.Value();
  const float usualRouteRefund = routeRefund.Value();
  labRefund.Set(1);
  routeRefund.Set(1);
  regionVariable.Value()->RemoveLaboratory(true);
  labRefund.Set(usualLabRefund);
  routeRefund.Set(usualRouteRefund);
}

void AbilityStillLoyalty::RemoveEffect() {
  for (const HeldLoss& loss : losses) {
    loss.variable.Set(loss.prevValue);
  }
}

// Holding comes first because the base tick may end the effect, and RemoveEffect() would then
// overwrite a newly written loss with an older one.
void AbilityStillLoyalty::Tick() {
  if (IsRunning()) {
    HoldLosses();
  }
  TimedAbility::Tick();
}

void AbilityStillLoyalty::Lift(TimedEffectsLifted& lifted) {
  if (IsRunning()) {
    HoldLosses();
    for (const HeldLoss& loss : losses) {
      lifted.Replace(loss.variable, loss.prevValue);
    }
  }
}

void AbilityStillLoyalty::StartEffect() {
  for (HeldLoss& loss : losses) {
    // Without this, a loss that is zero now would end up at the value remembered from an earlier
    // run.
    loss.prevValue = 0;
  }
  HoldLosses();
}

void AbilityStillLoyalty::HoldLosses() {
  for (HeldLoss& loss : losses) {
    // A zero is most often the one set here, so it must not replace the remembered value. If 0.5
    // is held and 0.8 is written later, 0.8 is what comes back.
    if (loss.variable.Value() != 0) {
      loss.prevValue = loss.variable.Value();
      loss.variable.Set(0);
    }
  }
}

std::string AbilityTriggerEvent::AbilityDescription() const {
  const Region* region = selectedRegion.Value();
  return core::ReplaceAll(terms.Translate("ABILITY_TROUBLEMAKER_DESC"), "{selectedRegion}",
                          region != nullptr ? region->GetLocalizedName() : "");
}

void AbilityReroll::ApplyEffect() {
  discardEvent.Raise();
  rerollEvent.Raise();
}

}  // namespace game
