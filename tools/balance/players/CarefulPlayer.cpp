/*
 * Plays with judgement but makes mistakes. Each look at the map first has to pass a roll against
 * attention, then tries its actions in a fixed order and stops at the first that does something,
 * so a look leads to one action at most. Routes, conveniences and investments must pass CanAfford,
 * which holds back the maintenance. Events are handled apart from this, by scoring the offered
 * responses with some random error.
 */
#include "balance/players/CarefulPlayer.hpp"

#include <algorithm>

#include "balance/players/AbilityChoice.hpp"
#include "balance/players/ResponseWorth.hpp"
#include "game/chairman/Currency.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Route.hpp"

namespace balance {
namespace {

// Each game has a player of its own, drawn from these ranges.
constexpr float leastAmbition = 0.5F;
constexpr float mostAmbition = 1.5F;
constexpr float leastAttention = 0.4F;

// Of the looks that could use an ability, the share that does: about half the cooldowns go to waste.
constexpr float abilityShare = 0.25F;

constexpr float misjudgement = 6;       // In ticks of a response's worth, either way.
constexpr float conveniencePrice = 40;  // In ticks of income.
// Compared with the worth after misjudgement: a response truly worth -10 may be judged -16 and
// rerolled.
constexpr float worthRerolling = -15;
constexpr float tokensKeptForTraits = 4;

}  // namespace

// The planner keeps references to the board and hands of the base class, which are ready because
// the base is constructed first. Ambition and attention are drawn once and hold for the whole
// game.
CarefulPlayer::CarefulPlayer(playtest::Driver& driver, const Opening& opening)
    : Player(driver, opening),
      planner(board, hands, whim.Float(leastAmbition, mostAmbition)),
      attention(whim.Float(leastAttention, 1)) {}

bool CarefulPlayer::LookAtMap() {
  return whim.Value() < attention &&
         (MoveARoute() || BuyAConvenience() || Invest() || SpendSpareTokens() || UseAnAbility());
}

void CarefulPlayer::Respond(const game::ChairmanEvent& event, const std::vector<int>& offered) {
  // The worth comes first in the pair so that max compares by it; the response number only breaks
  // ties. At least one response must be offered, as max needs an element.
  std::vector<std::pair<float, int>> judged;
  for (const int response : offered) {
    const float worth = ResponseWorth(event.responses.at(response), *event.targetRegion, board);
    judged.emplace_back(worth + whim.Float(-misjudgement, misjudgement), response);
  }
  const auto [worth, best] = std::ranges::max(judged);
  worth < worthRerolling&& hands.CanReroll() ? hands.Reroll() : hands.Answer(best);
}

// Until rerouting is bought, the route comes down and its successor is an investment like any other.
bool CarefulPlayer::MoveARoute() {
  for (const game::Laboratory* lab : game::GameManager::GetAllLabs()) {
    // Only the first route to a secured region is considered at each laboratory; others wait for a
    // later look.
    const auto done = std::ranges::find_if(
        lab->Routes(), [](const game::Route* route) { return route->Destination()->IsSecured(); });
    const std::optional<game::NodePath> path =
        done != lab->Routes().end() ? planner.BestPathFrom(*lab) : std::nullopt;
    // The new route must be affordable even when the old one is merely removed, so that a
    // laboratory does not give up a route it has no cash to replace.
    if (path && CanAfford(game::RoutePrice(board.shared, *path))) {
      board.shared.enableRerouting.Value() ? hands.Reroute(**done, *path) : hands.RemoveRoute(**done);
      return true;
    }
  }
  return false;
}

bool CarefulPlayer::Invest() {
  const Investment investment = planner.BestInvestment();
  // When the best investment is too dear, nothing cheaper is tried in its place: this is how the
  // player saves up.
  if (!investment.begin || !CanAfford(investment.price)) {
    return false;
  }
  investment.begin();
  return true;
}

bool CarefulPlayer::BuyAConvenience() {
  using enum game::UpgradeEffect::Parameter;
  for (const game::UpgradeTile* offer :
       {board.OfferOf(ENABLE_MARITIME_ROUTES), board.OfferOf(ENABLE_REROUTING)}) {
    // With an income of 100 per tick, a convenience may cost up to 4,000.
    if (offer != nullptr && PriceOf(*offer) <= conveniencePrice * board.Income() &&
        CanAfford(PriceOf(*offer))) {
      hands.Buy(*offer);
      return true;
    }
  }
  return false;
}

bool CarefulPlayer::SpendSpareTokens() {
  for (const game::UpgradeTile* offer : board.Offers()) {
    const game::Personality payer = game::PersonalityOf(offer->BoundUpgrade()->costType);
    // Upgrades whose cost type belongs to no personality are passed over here. A price of 3 needs
    // 7 tokens, as 4 are kept back.
    if (payer != game::Personality::NONE &&
        game::AffinityOf(driver.Shared(), payer).Value() >= PriceOf(*offer) + tokensKeptForTraits) {
      hands.Buy(*offer);
      return true;
    }
  }
  return false;
}

bool CarefulPlayer::UseAnAbility() {
  // The share is rolled only when an ability is ready, so about one such look in four goes on to
  // choose.
  const std::optional<AbilityChoice> choice =
      board.IsAbilityReady() && whim.Value() < abilityShare ? ChooseAbility(board) : std::nullopt;
  if (choice) {
    hands.UseAbility(choice->name, choice->region);
  }
  return choice.has_value();
}

bool CarefulPlayer::CanAfford(float price) const {
  // With 1,000 in hand and 300 of maintenance, at most 700 can be spent.
  return board.Money() >= price + board.Maintenance();
}

}  // namespace balance
