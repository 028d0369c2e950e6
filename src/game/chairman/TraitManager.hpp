#pragma once

#include <span>

#include "game/content/ChairmanTrait.hpp"
#include "game/state/GameComponent.hpp"
#include "game/state/Personality.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// Grants and takes away traits as the three token counts cross their thresholds. A held trait's effects are
// added to shared variables, so the rest of the game never asks which traits are held.
class TraitManager final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Empty for anything but one of the three personalities.
  static std::span<ChairmanTrait> GetTraitList(Personality personality);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  int ExecutionOrder() const override { return start_order::traits; }

  void RecallEarnedTraits(Personality track);
  void OnAffinityChanged(Personality track, float tokens);
  void SetHeld(ChairmanTrait& trait, bool held);

  BoolVariable& shouldLoadGame = shared.shouldLoadGame;
  VoidEvent& updateTraitUI = shared.updateTraitUI;
  ChairmanTraitEvent& traitObtained = shared.traitObtained;
  ChairmanTraitEvent& traitLost = shared.traitLost;
};

}  // namespace game
