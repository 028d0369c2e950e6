/*
 * Shows a purchase's cost by making the text opaque and restarting a tween, and hides it again
 * when the selected upgrade changes or the component is enabled.
 */
#include "game/ui/hud/ExpenditureEffect.hpp"

#include "game/chairman/Currency.hpp"
#include "game/content/Upgrade.hpp"
#include "game/state/Figures.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

void ExpenditureEffect::Clear() {
  text.color.a = 0;
  coin.picture = {};
}

void ExpenditureEffect::OnStart() {
  Listen(upgradePurchasedEvent, &ExpenditureEffect::OnUpgradePurchased);
  Listen(selectedUpgrade.changed, &ExpenditureEffect::Clear);
}

void ExpenditureEffect::OnUpgradePurchased(const Upgrade& upgrade) {
  const Personality token = PersonalityOf(upgrade.costType);
  const bool inDollars = token == Personality::NONE;
  // A cost of 40 reads "-40$" in dollars, but "-40" when a coin picture names the token.
  text.Set("-" + Figures(terms).Whole(upgrade.cost) + (inDollars ? "$" : ""));
  text.color.a = 1;
  coin.picture = inDollars ? engine::Picture() : Ui(Owner()).LoadIcon(LookOf(token).coin);
  tween.Restart();
}

}  // namespace game
