#pragma once

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Flashes the price of each upgrade as it is bought: in dollars, or beside the coin of its token. The flash
// goes at once when another upgrade is chosen, whose price and warning take its place.
class ExpenditureEffect final : public GameComponent {
 public:
  ExpenditureEffect(Object& owner, engine::TweenAnimation& tween, engine::Text& text, engine::Image& coin)
      : GameComponent(owner), tween(tween), text(text), coin(coin) {}

 private:
  void OnEnable() override { Clear(); }
  void OnStart() override;

  void Clear();
  void OnUpgradePurchased(const Upgrade& upgrade);

  UpgradeEvent& upgradePurchasedEvent = shared.upgradePurchased;
  UpgradeVariable& selectedUpgrade = shared.selectedUpgrade;

  engine::TweenAnimation& tween;
  engine::Text& text;
  engine::Image& coin;
};

}  // namespace game
