#include "game/ui/hud/ExpenditureEffect.hpp"

#include <array>

#include "core/Culture.hpp"
#include "game/content/Upgrade.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {
namespace {

// The token behind each cost type.
constexpr std::array spentTokens{Personality::NONE, Personality::MOBSTER, Personality::SUBTERFUGE,
                                 Personality::SCHEMER};

}  // namespace

void ExpenditureEffect::OnEnable() {
  text.color.a = 0;
  coin.picture = {};
}

void ExpenditureEffect::OnStart() {
  Listen(upgradePurchasedEvent, &ExpenditureEffect::OnUpgradePurchased);
}

void ExpenditureEffect::OnUpgradePurchased(const Upgrade& upgrade) {
  const Personality token = spentTokens.at(static_cast<std::size_t>(upgrade.costType));
  const bool inDollars = token == Personality::NONE;
  text.Set("-" + core::GroupedText(upgrade.cost, core::Culture::Invariant()) + (inDollars ? "$" : ""));
  text.color.a = 1;
  coin.picture = inDollars ? engine::Picture() : Ui(Owner()).LoadIcon(LookOf(token).coin);
  tween.Restart();
}

}  // namespace game
