#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/world/MapViews.hpp"

namespace game {

class RewardBubble;

// Lets money rise from the regions where the organisation is active, and an icon from wherever something has
// just happened. No money starts while an icon flies. Its lengths are in the units of the map's marks.
class PresenceParticleSpawner final : public RegionParticles {
 public:
  using RegionParticles::RegionParticles;

  Vec2 spawnIntervalRange{0.05F, 0.15F};
  Vec2 spawnArea{20, 20};  // How far from an anchor a particle may start.
  int maxParticles = 10;
  float startingVelocityY = 50;
  float verticalAcceleration = 20;
  float horizontalNoise = 25;
  float noiseTimeScale = 1;
  float deathDelay = 0.4F;
  float deathTime = 0.6F;
  float severityLifetimeMultiplier = 1;
  float severityMovementMultiplier = 1;
  bool useUnscaledTime = true;
  float forceKillGrace = 0.05F;

  engine::Template moneyPrefab;
  engine::Template policeIncreasePrefab;
  engine::Template cartelIncreasePrefab;
  engine::Template policeDecreasePrefab;
  engine::Template cartelDecreasePrefab;
  engine::Template loyaltyPrefab;
  engine::Template notorietyPrefab;
  engine::Template capturePrefab;
  engine::Template tokensPrefab;

  void OnPoliceSeverityChange(Region& region, bool isPolice, bool hasIncreased) override;
  void OnControlChange() override;
  void SpawnRewardBubbleOneShot(const RewardBubble& bubble);

 private:
  // A pooled particle flies many times; whatever ends one flight holds that flight, and so spares the next.
  struct Flight {
    Ref<Object> particle;
    bool oneShot = false;
    bool ended = false;
  };

  void OnCreate() override { InitPool(); }
  void OnEnable() override { Spawn(); }
  void OnDisable() override;

  void InitPool();
  Object& MakeParticle(const engine::Template& prefab);
  Object* GetFreePoolItem() const;
  bool IsPaused() const { return paused.Value(); }
  bool IsMoneyBlocked() const;
  float RandomInterval() const { return VisualRandom().Float(spawnIntervalRange.x, spawnIntervalRange.y); }
  Vec2 PointNear(const Region& region) const;
  std::optional<Vec2> GetRandomSpawnPoint() const;
  const engine::Template* SecuringPrefab() const;

  void Spawn();
  Routine SpawnAfterDelay(float delay);
  void ShowIcon(const engine::Template& prefab, Vec2 point);
  void Launch(Object& particle, Vec2 point, bool oneShot);

  // The flights of money and of icons, each with the safety removal that ends it if its flight has not.
  Routine PooledRoutine(std::shared_ptr<Flight> flight) { return Fly(std::move(flight), 1, 1); }
  Routine OneShotRoutine(std::shared_ptr<Flight> flight) {
    return Fly(std::move(flight), severityMovementMultiplier, severityLifetimeMultiplier);
  }
  Routine ForceKillPooledAfter(std::shared_ptr<Flight> flight, float seconds) {
    return ForceKillAfter(std::move(flight), seconds);
  }
  Routine ForceKillSeverityAfter(std::shared_ptr<Flight> flight, float seconds) {
    return ForceKillAfter(std::move(flight), seconds);
  }
  Routine Fly(std::shared_ptr<Flight> flight, float movement, float lifetime);
  Routine ForceKillAfter(std::shared_ptr<Flight> flight, float seconds);
  void End(Flight& flight);

  BoolVariable& paused = shared.paused;
  FloatVariable& notorietyProgress = shared.notorietyProgress;

  std::vector<Object*> pool;
  std::vector<std::shared_ptr<Flight>> flights;
  double moneyUnblockAtTime = 0;
};

}  // namespace game
