#include "balance/players/ResponseWorth.hpp"

#include <algorithm>

namespace balance {
namespace {

// In ticks, for a change of 1 or for the thing itself.
constexpr float controlWorth = 90;
constexpr float severityWorth = -30;
constexpr float tokenWorth = 0.7F;
constexpr float demandWorth = 8;
constexpr float productionWorth = 40;
constexpr float lostRouteWorth = -20;
constexpr float lostLaboratoryWorth = -500;

// The less loyalty is left, the more each bit of it counts.
float LoyaltyWorth(float before, float change) {
  constexpr float scale = 30;
  constexpr float least = 0.01F;
  return scale / std::max(before, least) - scale / std::clamp(before + change, least, 1.0F);
}

// Debt costs loyalty for as long as it takes to pay off.
float MoneyWorth(const Board& board, float change) {
  const float income = std::max(board.Income(), 1.0F);
  const auto loyaltyLost = [&](float money) {
    return std::max(-money, 0.0F) / income * board.shared.loyaltyLossGreater.Value();
  };
  return change / income + LoyaltyWorth(board.shared.loyalty.Value(),
                                        loyaltyLost(board.Money()) - loyaltyLost(board.Money() + change));
}

// Every kind has its case and there is no default, so a kind added without a worth stops the build here.
float EffectWorth(const game::ResponseEffect& effect, const game::Region& region, const Board& board) {
  switch (effect.parameter) {
    using enum game::ChairmanEvent::Parameter;
    case MONEY:
      return MoneyWorth(board, effect.value);
    case LOYALTY:
      return LoyaltyWorth(board.shared.loyalty.Value(), effect.value);
    case CONTROL:
      return controlWorth * std::clamp(effect.value, -region.control, 1 - region.control);
    case SEVERITY_POLICE:
    case SEVERITY_CARTEL:
      return severityWorth * effect.value;
    case AFFINITY_MOBSTER:
    case AFFINITY_SCHEMER:
    case AFFINITY_SUBTERFUGE:
      return tokenWorth * effect.value;
    case DEMAND:
      return demandWorth * effect.value;
    case PRODUCTION:
      return std::copysign(productionWorth, effect.value);
    case DESTROY_ROUTE:
      return lostRouteWorth;
    case DESTROY_LAB:
      return lostLaboratoryWorth;
    case NONE:
    case PERSONALITY_MOBSTER:
    case PERSONALITY_SCHEMER:
    case PERSONALITY_SUBTERFUGE:
    case PASSIVE_EFFECT:
      return 0;
  }
  return 0;
}

}  // namespace

float ResponseWorth(const game::EventResponse& response, const game::Region& region, const Board& board) {
  float worth = 0;
  for (const game::ResponseEffect& effect : response.effects) {
    worth += EffectWorth(effect, region, board);
  }
  return worth;
}

}  // namespace balance
