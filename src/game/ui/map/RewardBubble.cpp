/*
 * Shows one reusable bubble, pays its reward on a tap and hides it when its time runs out. Spawn
 * starts two routines side by side, one for the scale and one for the lifetime. A tap stops the
 * lifetime and replaces the growing routine with a shrinking one, which deactivates the object at
 * its end.
 */
#include "game/ui/map/RewardBubble.hpp"

#include <algorithm>
#include <utility>

namespace game {

void RewardBubble::Spawn(RewardType type, Vec2 position) {
  reward = type;
  isClosing = false;
  Owner().SetWorldPosition(position);
  // The object must be active before the routines start, since both loops end on an inactive
  // owner.
  Owner().SetActive(true);
  if (type != RewardType::LAST) {
    const Look& look = looks.at(static_cast<std::size_t>(type));
    icon.picture = look.sprite;
    face.color = look.color;
  }
  RestartRoutine(scaleCo, ScaleRoutine(false, 1));
  RestartRoutine(lifetimeCo, LifetimeRoutine());
}

void RewardBubble::OnClick() {
  // The exchange returns the old flag, so a second tap during the shrinking pays nothing.
  if (!std::exchange(isClosing, true)) {
    Pay();
    lifetimeCo.Stop();
    RestartRoutine(scaleCo, ScaleRoutine(true, clickSpeedMultiplier));
  }
}

void RewardBubble::Pay() {
  const std::array payments{
      std::pair(&currentMoney, moneyReward * moneyGain.Value()), std::pair(&loyalty, loyaltyReward),
      std::pair(&affinityMobster, affinityMobsterReward), std::pair(&affinitySchemer, affinitySchemerReward),
      std::pair(&affinitySubterfuge, affinitySubterfugeReward)};
  // LAST stands for no reward; as an index it would lie one past the five accounts.
  if (reward != RewardType::LAST) {
    const auto [account, amount] = payments.at(static_cast<std::size_t>(reward));
    account->Add(amount);
  }
}

Routine RewardBubble::LifetimeRoutine() {
  for (float timer = lifetime; Owner().IsActive();) {
    timer -= paused.Value() ? 0 : Time().Delta();
    if (timer < 0) {
      scaleCo.Stop();
      Owner().SetActive(false);
    }
    co_await NextFrame{};
  }
}

Routine RewardBubble::ScaleRoutine(bool reverse, float speed) {
  constexpr float slowest = 0.0001F;
  for (float elapsed = 0; elapsed < popDuration && Owner().IsActive();) {
    elapsed += Time().Delta() * std::max(speed, slowest);
    const float progress = core::Clamp01(elapsed / popDuration);
    const float time = reverse ? 1 - progress : progress;
    Owner().scale = Vec2(popCurve.keys.empty() ? core::SmoothStep(time) : popCurve.At(time));
    co_await NextFrame{};
  }
  Owner().scale = Vec2(reverse ? 0 : 1);
  if (reverse) {
    Owner().SetActive(false);
    isClosing = false;
  }
}

}  // namespace game
