#pragma once

#include <array>

#include "engine/motion/Curve.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// The one bubble of the map. It pops up with a small reward, which a tap collects before its time runs out.
class RewardBubble final : public GameComponent {
 public:
  enum class RewardType { MONEY, LOYALTY, AFFINITY_MOBSTER, AFFINITY_SCHEMER, AFFINITY_SUBTERFUGE, LAST };

  // The colour is that of whatever stands behind the icon.
  struct Look {
    engine::Picture sprite;
    core::Color color;
  };

  RewardBubble(Object& owner, engine::Image& icon, engine::Graphic& face)
      : GameComponent(owner), icon(icon), face(face) {}

  engine::Image& icon;
  engine::Graphic& face;
  std::array<Look, static_cast<std::size_t>(RewardType::LAST)> looks;

  float lifetime = 2;  // Seconds of running game.
  float moneyReward = 50;
  float loyaltyReward = 0.1F;
  float affinityMobsterReward = 1;
  float affinitySchemerReward = 1;
  float affinitySubterfugeReward = 1;
  float popDuration = 0.55F;
  engine::Curve popCurve{{{0, 0, 0, 6}, {0.15F, 1.25F}, {0.32F, 0.92F}, {0.45F, 1.05F}, {1, 1}}};
  float clickSpeedMultiplier = 1.5F;

  // `position` is on the canvas. A bubble that is still up loses its reward.
  void Spawn(RewardType type, Vec2 position);
  void OnClick();

 private:
  void Pay();
  Routine LifetimeRoutine();
  Routine ScaleRoutine(bool reverse, float speed);

  BoolVariable& paused = shared.paused;
  FloatVariable& currentMoney = shared.currentMoney;
  FloatVariable& moneyGain = shared.maxLabProduction;
  FloatVariable& loyalty = shared.loyalty;
  FloatVariable& affinityMobster = shared.affinityMobster;
  FloatVariable& affinitySchemer = shared.affinitySchemer;
  FloatVariable& affinitySubterfuge = shared.affinitySubterfuge;

  RewardType reward = RewardType::LAST;
  RoutineHandle lifetimeCo;
  RoutineHandle scaleCo;
  bool isClosing = false;
};

}  // namespace game
