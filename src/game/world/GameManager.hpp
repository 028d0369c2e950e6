#pragma once

#include <string_view>
#include <vector>

#include "game/state/Personality.hpp"
#include "game/world/TickList.hpp"

namespace game {

class Laboratory;
class TimedEffect;

// The game loop. Each tick is one day: the world takes its turn, the next event draws nearer, the books are
// kept, and the game may be won or lost.
class GameManager final : public GameComponent {
 public:
  using ChairmanPersonalities = Personality;

  // The stored setting that is 1 once any game has begun.
  static constexpr const char* hasStartedGameSetting = "HasStartedGame";

  using GameComponent::GameComponent;

  bool logs = false;  // Writes a line for every pass of the loop.

  static void Subscribe(TickBehavior& behavior) { tickBehaviors.Add(behavior); }
  static void Unsubscribe(TickBehavior& behavior) { tickBehaviors.Remove(&behavior); }

  // The newest first.
  static std::vector<Region*> GetAllRegions();
  static std::vector<Laboratory*> GetAllLabs();
  static Region* FindRegionByName(std::string_view name);

  static std::vector<TimedEffect*> GetAllTimedEffects();

  static bool CheckWinCondition();
  bool CheckLoseCondition() const;
  void DebtLoyaltyLoss();

  void RestartGame();
  void QuitGame();

 private:
  void OnStart() override;
  void Update() override;

  Routine TickRoutine();
  void RunTick();
  void CountTowardsLongTick();
  void RecordGain(float gain);
  void EndGameIfDecided();
  void EndGame(VoidEvent& outcome);

  static inline TickList tickBehaviors;

  FloatVariable& tickTime = shared.tickTime;
  IntVariable& ticksRun = shared.ticksRun;
  IntVariable& longTickInterval = shared.longTickInterval;
  IntVariable& longTickCounter = shared.longTickCounter;
  BoolVariable& paused = shared.paused;
  FloatVariable& currentMoney = shared.currentMoney;
  FloatVariable& moneyGainedLastTick = shared.moneyGainedLastTick;
  FloatVariable& maxDebtReached = shared.maxDebtReached;
  FloatVariable& loyalty = shared.loyalty;
  FloatVariable& loyaltyLossLesser = shared.loyaltyLossLesser;
  FloatVariable& loyaltyLossGreater = shared.loyaltyLossGreater;
  FloatVariable& loyaltyLossThreshold = shared.loyaltyLossThreshold;
  FloatVariable& loyaltyLossLimit = shared.loyaltyLossLimit;
  FloatVariable& loyaltyLossMultiplier = shared.loyaltyLossMultiplier;
  FloatVariable& captureProgress = shared.captureProgress;
  IntVariable& sharedAbilityCooldown = shared.sharedAbilityCooldown;
  FloatVariable& playTime = shared.playTime;
  FloatVariable& totalMoneyGained = shared.totalMoneyGained;
  StringVariable& navigationRoute = shared.navigationRoute;
  VoidEvent& longTickEvent = shared.longTickEvent;
  VoidEvent& earlyLongTickEvent = shared.earlyLongTickEvent;
  VoidEvent& winEvent = shared.winEvent;
  VoidEvent& loseEvent = shared.loseEvent;
  VoidEvent& restartEvent = shared.restartEvent;
  VoidEvent& QuitEvent = shared.QuitEvent;

  std::int64_t earlyLongTickCounter = 0;
  bool gameEnded = false;
};

}  // namespace game
