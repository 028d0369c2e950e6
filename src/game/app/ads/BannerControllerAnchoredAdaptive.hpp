#pragma once

#include "game/state/GameComponent.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// The game shows no banner: this only ever reports it as hidden.
class BannerControllerAnchoredAdaptive final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  static void CreateAndLoad() {}
  void DestroyBanner() { bannerVisible.Set(false); }

 private:
  int ExecutionOrder() const override { return start_order::adPlacement; }
  void OnDisable() override { DestroyBanner(); }

  BoolVariable& bannerVisible = shared.bannerVisible;
};

}  // namespace game
