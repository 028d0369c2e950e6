/*
 * Sends particles up from the map, each as a flight shared by two routines: one moves and fades
 * it, the other ends it after a fixed real time. Both finish in End, which acts once per flight.
 * Money particles come from a pool filled at creation and return to it, while icons are made for
 * one flight and destroyed. Spawn and SpawnAfterDelay call each other in turn to keep money
 * coming, and icons in flight hold that chain back.
 */
#include "game/ui/map/PresenceParticleSpawner.hpp"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <utility>

#include "engine/ui/Image.hpp"
#include "game/state/Personality.hpp"
#include "game/ui/map/ActiveRegions.hpp"
#include "game/ui/map/MapMark.hpp"
#include "game/ui/map/RewardBubble.hpp"

namespace game {

void PresenceParticleSpawner::OnPoliceSeverityChange(Region& region, bool isPolice, bool hasIncreased) {
  const engine::Template& rising = isPolice ? policeIncreasePrefab : cartelIncreasePrefab;
  const engine::Template& falling = isPolice ? policeDecreasePrefab : cartelDecreasePrefab;
  ShowIcon(hasIncreased ? rising : falling, PointNear(region));
}

void PresenceParticleSpawner::OnControlChange() {
  // The icon rises at a random active region, as the event does not say which one changed. Without
  // an active region or a chosen personality nothing appears.
  const std::optional<Vec2> point = GetRandomSpawnPoint();
  if (const engine::Template* prefab = SecuringPrefab(); point && prefab != nullptr) {
    ShowIcon(*prefab, *point);
  }
}

void PresenceParticleSpawner::SpawnRewardBubbleOneShot(const RewardBubble& bubble) {
  // Holding the bubble by reference is enough, because ShowIcon makes the copy before it returns.
  const auto copyIcon = [&bubble](Object& parent) -> Object& {
    Object& copy = parent.AddChild("RewardBubbleOneShot", {.size = bubble.icon.Owner().Size()});
    copy.Add<engine::Image>(bubble.icon.picture).fit = engine::Image::Fit::Contain;
    return copy;
  };
  if (bubble.icon.picture) {
    ShowIcon(copyIcon, bubble.Owner().WorldPosition());
  }
}

void PresenceParticleSpawner::OnDisable() {
  StopAllRoutines();
  // End erases from `flights`, so the loop walks a list taken out of it; erasing from the list
  // being walked would invalidate the iteration.
  for (const auto& flight : std::exchange(flights, {})) {
    End(*flight);
  }
  // Must follow the loop, since ending an icon sets this time anew.
  moneyUnblockAtTime = 0;
}

void PresenceParticleSpawner::InitPool() {
  // Without a money prefab the pool stays empty, and Spawn then finds no particle to launch.
  for (int i = 0; moneyPrefab && i < maxParticles; ++i) {
    pool.emplace_back(&MakeParticle(moneyPrefab))->SetActive(false);
  }
}

Object& PresenceParticleSpawner::MakeParticle(const engine::Template& prefab) {
  Object& particle = Owner().Instantiate(prefab);
  particle.Add<engine::CanvasGroup>();
  particle.Add<MapMark>();
  return particle;
}

Object* PresenceParticleSpawner::GetFreePoolItem() const {
  // An inactive particle is a free one. When all are in flight the result is null, so
  // `maxParticles` also caps the money on screen.
  const auto free = std::ranges::find(pool, false, &Object::IsActive);
  return free != pool.end() ? *free : nullptr;
}

bool PresenceParticleSpawner::IsMoneyBlocked() const {
  return std::ranges::any_of(flights, &Flight::oneShot) || Time().RealTime() < moneyUnblockAtTime;
}

Vec2 PresenceParticleSpawner::PointNear(const Region& region) const {
  // Each axis is drawn separately, so the points fill a rectangle around the anchor: 20 units
  // either way by default.
  const Vec2 share{VisualRandom().Float(-1, 1), VisualRandom().Float(-1, 1)};
  return region.node.visualAnchor.ToWorld()(spawnArea * share);
}

std::optional<Vec2> PresenceParticleSpawner::GetRandomSpawnPoint() const {
  const Region* region = PickActiveRegion(VisualRandom());
  return region != nullptr ? std::optional(PointNear(*region)) : std::nullopt;
}

// The icon of what the chairman gains by securing a region.
const engine::Template* PresenceParticleSpawner::SecuringPrefab() const {
  // The order must match the numeric values of Personality, which index the array. NONE is ruled
  // out before the lookup.
  const std::array byPersonality{
      &tokensPrefab, notorietyProgress.Value() < 1 ? &notorietyPrefab : &capturePrefab, &loyaltyPrefab};
  const Personality personality = SelectedPersonality(shared);
  return personality != Personality::NONE ? byPersonality.at(static_cast<std::size_t>(personality)) : nullptr;
}

void PresenceParticleSpawner::Spawn() {
  // Booked before anything can fail, so an attempt that finds money blocked, no free particle or
  // no region does not end the chain.
  StartRoutine(SpawnAfterDelay(RandomInterval()));
  Object* particle = IsMoneyBlocked() ? nullptr : GetFreePoolItem();
  if (const std::optional<Vec2> point = GetRandomSpawnPoint(); point && particle != nullptr) {
    Launch(*particle, *point, false);
  }
}

Routine PresenceParticleSpawner::SpawnAfterDelay(float delay) {
  float elapsed = 0;
  // Waiting a frame before the first test keeps Spawn from calling itself within one frame, even
  // with a delay of 0. Paused or blocked frames add nothing, so the wait resumes where it stood.
  do {
    elapsed += IsPaused() || IsMoneyBlocked() ? 0 : Time().RealDelta();
    co_await NextFrame{};
  } while (elapsed < delay);
  Spawn();
}

void PresenceParticleSpawner::ShowIcon(const engine::Template& prefab, Vec2 point) {
  if (prefab && IsActive()) {
    Launch(MakeParticle(prefab), point, true);
  }
}

void PresenceParticleSpawner::Launch(Object& particle, Vec2 point, bool oneShot) {
  particle.SetWorldPosition(point);
  particle.SetActive(true);
  const auto flight = flights.emplace_back(std::make_shared<Flight>(Flight{&particle, oneShot}));
  if (oneShot) {
    StartRoutine(OneShotRoutine(flight));
    StartRoutine(ForceKillSeverityAfter(
        flight, (deathDelay + deathTime) * severityLifetimeMultiplier + forceKillGrace));
  } else {
    StartRoutine(PooledRoutine(flight));
    // With the default times money flies for 0.4 + 0.6 = 1 second and is removed at 1.05 if still
    // there.
    StartRoutine(ForceKillPooledAfter(flight, deathDelay + deathTime + forceKillGrace));
  }
}

// `movement` and `lifetime` are factors on those of money.
Routine PresenceParticleSpawner::Fly(std::shared_ptr<Flight> flight, float movement, float lifetime) {
  // Gives each flight its own path through the noise, so particles launched together drift apart.
  const float seed = VisualRandom().Float(0, 1000);
  float velocity = startingVelocityY * movement;
  // `ended` is tested before the particle is touched, because the other routine may have destroyed
  // it or handed it back to the pool during the wait.
  for (float elapsed = 0; !flight->ended && elapsed < (deathDelay + deathTime) * lifetime;) {
    const float delta = useUnscaledTime ? Time().RealDelta() : Time().Delta();
    const float step = delta * movement;
    elapsed += delta;
    velocity += step * verticalAcceleration;
    const float drift =
        glm::perlin(Vec2{seed, elapsed * noiseTimeScale * movement}) * horizontalNoise * movement;

    Object& particle = *flight->particle;
    particle.placement.position += Vec2{drift, velocity} * step * particle.scale;
    // Opaque until `deathDelay`, then fading evenly: with the defaults and a lifetime of 1, 0.7
    // seconds gives 1 - 0.3 / 0.6 = 0.5.
    particle.Get<engine::CanvasGroup>()->alpha =
        1 - core::Clamp01((elapsed / lifetime - deathDelay) / deathTime);
    co_await NextFrame{};
  }
  End(*flight);
}

Routine PresenceParticleSpawner::ForceKillAfter(std::shared_ptr<Flight> flight, float seconds) {
  // Counts real time, so the flight ends even if Fly runs on game time and that stands still.
  co_await RealSeconds{seconds};
  End(*flight);
}

void PresenceParticleSpawner::End(Flight& flight) {
  // The exchange marks the flight and detects a second call in one step. Without it the later
  // routine could switch off a pooled particle that is already flying again.
  if (std::exchange(flight.ended, true) || !flight.particle) {
    return;
  }
  if (flight.oneShot) {
    flight.particle->Destroy();
    moneyUnblockAtTime = Time().RealTime() + RandomInterval();
  } else {
    flight.particle->SetActive(false);
  }
  // The caller still holds a share of the flight, so the reference outlives its removal from the
  // list.
  std::erase_if(flights, [](const auto& each) { return each->ended; });
}

}  // namespace game
