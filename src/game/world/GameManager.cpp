/*
 * Runs the game as a coroutine that plays one tick, checks for an end and waits out the rest of
 * the tick time. In a tick the tick list runs, the long-tick counters advance and the change in
 * money is recorded; debt then costs loyalty, in time for the end check. The static tick list also
 * serves the searches for regions, laboratories and timed effects.
 */
#include "game/world/GameManager.hpp"

#include <algorithm>
#include <cmath>

#include "core/Culture.hpp"
#include "core/Log.hpp"
#include "engine/services/Settings.hpp"
#include "game/state/Navigation.hpp"
#include "game/world/Laboratory.hpp"
#include "game/world/Region.hpp"
#include "game/world/TimedEffect.hpp"

namespace game {
namespace {

// How many ticks before an event the player is warned of it.
constexpr std::int64_t earlyLongTickDelta = 10;

// The shape of the loyalty loss in deep debt: ScaleS past the threshold it is halfway to its limit.
constexpr float Beta = 0.5F;
constexpr float ScaleS = 30000;

// T must be the class that the predicate stands for, because the static_cast is not checked.
template <class T>
std::vector<T*> TickedOfKind(const TickList& list, bool (TickBehavior::*isOfKind)() const) {
  std::vector<T*> found;
  for (TickBehavior* behavior : list.Entries()) {
    if (behavior != nullptr && (behavior->*isOfKind)()) {
      found.push_back(static_cast<T*>(behavior));
    }
  }
  return found;
}

}  // namespace

std::vector<Region*> GameManager::GetAllRegions() {
  return TickedOfKind<Region>(tickBehaviors, &TickBehavior::IsRegion);
}

std::vector<Laboratory*> GameManager::GetAllLabs() {
  return TickedOfKind<Laboratory>(tickBehaviors, &TickBehavior::IsLab);
}

Region* GameManager::FindRegionByName(std::string_view name) {
  const std::vector<Region*> regions = GetAllRegions();
  const auto region = std::ranges::find(regions, name, &Region::RegionName);
  return region != regions.end() ? *region : nullptr;
}

std::vector<TimedEffect*> GameManager::GetAllTimedEffects() {
  std::vector<TimedEffect*> effects;
  for (TickBehavior* behavior : tickBehaviors.Entries()) {
    // A null entry needs no test of its own, as dynamic_cast turns null into null.
    if (auto* effect = dynamic_cast<TimedEffect*>(behavior)) {
      effects.push_back(effect);
    }
  }
  return effects;
}

bool GameManager::CheckWinCondition() {
  return std::ranges::all_of(GetAllRegions(), &Region::IsControlled);
}

bool GameManager::CheckLoseCondition() const {
  return loyalty.Value() < 0 || captureProgress.Value() >= 1;
}

void GameManager::DebtLoyaltyLoss() {
  const float money = currentMoney.Value();
  // The deepest debt is kept as the lowest balance, hence the minimum.
  maxDebtReached.Set(std::min(maxDebtReached.Value(), money));

  float loss = loyaltyLossLesser.Value();
  if (money <= loyaltyLossThreshold.Value()) {
    const float depth = (loyaltyLossThreshold.Value() - money) / ScaleS;
    const float limit = loyaltyLossLimit.Value();
    // The loss equals the greater loss at the threshold and nears the limit as the debt deepens.
    // With a greater loss of 1 and a limit of 5, a balance 30000 below the threshold has depth 1
    // and loses 5 - 4 / 2 = 3.
    loss = limit - (limit - loyaltyLossGreater.Value()) / (std::pow(depth, Beta) + 1);
  }
  loyalty.Add(-loss * loyaltyLossMultiplier.Value());
}

void GameManager::RestartGame() {
  Tree().LoadScene(Tree().ActiveScene());
}

void GameManager::QuitGame() {
  Tree().RequestQuit();
}

void GameManager::OnStart() {
  Service<engine::Settings>().SetInt(hasStartedGameSetting, 1);
  navigationRoute.Set(navigation::gameplay);
  StartRoutine(TickRoutine());
  // The head start makes the warning come early: with an interval of 30 and a counter at 0, this
  // one starts at 10 and is full after 20 ticks, ten before the long tick.
  earlyLongTickCounter = longTickCounter.Value() + earlyLongTickDelta;
  Listen(restartEvent, &GameManager::RestartGame);
  Listen(QuitEvent, &GameManager::QuitGame);
}

void GameManager::Update() {
  playTime.Add(Time().Delta());
}

Routine GameManager::TickRoutine() {
  co_await NextFrame{};
  while (!gameEnded) {
    const double startTime = Time().Time();
    // A pause skips the tick but not the end check, and the loop keeps going.
    if (!paused.Value()) {
      RunTick();
    }
    EndGameIfDecided();

    const auto elapsed = static_cast<float>(Time().Time() - startTime);
    // The time spent on the tick is taken off the wait, so that ticks start about tickTime apart.
    const float remaining = tickTime.Value() - elapsed;
    if (logs) {
      core::LogInfo("Tick Executed. Time: {}. Remaining Time: {}", core::FloatText(elapsed),
                    core::FloatText(remaining));
    }
    co_await Seconds{remaining};
  }
}

void GameManager::RunTick() {
  const float moneyBefore = currentMoney.Value();
  if (sharedAbilityCooldown.Value() > 0) {
    sharedAbilityCooldown.Add(-1);
  }
  tickBehaviors.TickAll();
  CountTowardsLongTick();
  RecordGain(currentMoney.Value() - moneyBefore);
  if (currentMoney.Value() < 0) {
    DebtLoyaltyLoss();
  }
  ticksRun.Add(1);
}

void GameManager::CountTowardsLongTick() {
  if (++earlyLongTickCounter >= longTickInterval.Value()) {
    earlyLongTickEvent.Raise();
    // Subtracting the interval instead of setting zero keeps any surplus, and with it the lead
    // over the long tick.
    earlyLongTickCounter -= longTickInterval.Value();
  }
  longTickCounter.Add(1);
  if (longTickCounter.Value() >= longTickInterval.Value()) {
    longTickEvent.Raise();
    longTickCounter.Set(0);
  }
}

void GameManager::RecordGain(float gain) {
  moneyGainedLastTick.Set(gain);
  // A loss is recorded for the tick but does not lower the total, which sums gains alone.
  if (gain > 0) {
    totalMoneyGained.Add(gain);
  }
}

void GameManager::EndGameIfDecided() {
  // Losing is tested first, so a tick that meets both conditions ends in defeat.
  if (CheckLoseCondition()) {
    EndGame(loseEvent);
  } else if (CheckWinCondition()) {
    EndGame(winEvent);
  }
}

void GameManager::EndGame(VoidEvent& outcome) {
  gameEnded = true;
  navigationRoute.Set(navigation::gameOver);
  // Forced, so that it counts as a hold of its own and outlasts any dialog that is open now.
  paused.Force(true);
  outcome.Raise();
}

}  // namespace game
