/*
 * Compares the ways to spend money by price and by gain per tick. BestInvestment gathers a
 * candidate for a new laboratory and two for each existing one, and takes the one with the
 * shortest time to save up and earn back. Gains add the worth of sales to that of ground, which
 * grows with notoriety and the player's ambition. Where a limit stands in the way, AfterUpgrade
 * turns the candidate into buying the upgrade that lifts it. The stored actions refer to live
 * laboratories, regions and tiles, so they should be run before the game moves on.
 */
#include "balance/players/Planner.hpp"

#include <algorithm>
#include <ranges>

#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"

namespace balance {
namespace {

using enum game::UpgradeEffect::Parameter;
using game::Laboratory;

// What it is worth per tick to be winning one region more, while unknown and once notorious.
constexpr float earlyGroundWorth = 60;
constexpr float lateGroundWorth = 900;

// A new laboratory is reckoned with the first, cheap steps of production.
constexpr float typicalProduction = 1.5F;
constexpr float typicalFittingPrice = 25'000;

// A market that is larger than the route can fill is better kept for later.
constexpr float wastedDemandShare = 0.3F;
constexpr float ticksPerRegion = 500;

}  // namespace

std::optional<game::NodePath> Planner::BestPathFrom(const Laboratory& lab) const {
  // Until the hunt begins, a path is judged as if the laboratory had one more production upgrade
  // than it has.
  const float production = lab.baseProduction + (board.IsHunted() ? 0 : Laboratory::productionPerUpgrade);
  const auto appeal = [&](const game::NodePath& path) {
    const game::Region& region = *path.back()->GetRegion();
    const float wasted = std::max(region.localDemand - production, 0.0F) * board.shared.moneyPerUnit.Value();
    // Ground counts for more where control is already high. The price is spread over 500 ticks, so
    // a route for 5,000 loses 10 per tick.
    return SalesWorth(production, region.localDemand) - wasted * wastedDemandShare +
           region.control * GroundWorth() - game::RoutePrice(board.shared, path) / ticksPerRegion;
  };
  const std::vector<game::NodePath> paths = Board::PathsFrom(*lab.region);
  return paths.empty() ? std::nullopt : std::optional(std::ranges::max(paths, {}, appeal));
}

Investment Planner::BestInvestment() const {
  std::vector<Investment> choices{AnotherLaboratory()};
  for (const Laboratory* lab : game::GameManager::GetAllLabs()) {
    choices.push_back(MoreProduction(*lab));
    choices.push_back(AnotherRoute(*lab));
  }
  // Removes the empty investments that stand for nothing to buy, and keeps the division by gain
  // below from meeting 0.
  std::erase_if(choices, [](const auto& choice) { return choice.gain <= 0; });
  // The floor of 1 keeps the time to save finite when nothing is being sold.
  const float income = std::max(board.Income(), 1.0F);
  const auto ticksToPayBack = [&](const Investment& choice) {
    // Time to save plus time to earn back. With a price of 1,000, 400 in hand, an income of 50 and
    // a gain of 20, that is 12 + 50 = 62 ticks.
    return std::max(choice.price - board.Money(), 0.0F) / income + choice.price / choice.gain;
  };
  return choices.empty() ? Investment{} : std::ranges::min(choices, {}, ticksToPayBack);
}

Investment Planner::MoreProduction(const Laboratory& lab) const {
  const game::Region& home = *lab.region;
  const std::optional<float> price = home.LabUpgradeCost();
  if (!price) {
    return {};
  }
  // Production serves the home region and every route in full, so the gain of a step is the
  // difference between two such sums.
  const auto worth = [&](float production) {
    return SalesWorth(production, home.localDemand) +
           static_cast<float>(lab.RouteCount()) * TypicalSalesWorth(production);
  };
  const Investment upgrade{
      *price, worth(lab.baseProduction + Laboratory::productionPerUpgrade) - worth(lab.baseProduction),
      [this, &home] { hands.UpgradeLaboratory(home); }};
  return lab.HasRoomToGrow() ? upgrade : AfterUpgrade(LAB_PRODUCTION, upgrade);
}

Investment Planner::AnotherRoute(const Laboratory& lab) const {
  if (Board::OpenRegions().empty()) {
    return {};
  }
  const std::optional<game::NodePath> path = BestPathFrom(lab);
  // Without a path the price is an estimate and the action must not run, since it dereferences the
  // path; every return below then replaces the action through AfterUpgrade. With a path, it is
  // looked up afresh when the action runs.
  Investment route{path ? game::RoutePrice(board.shared, *path) : CheapestRoutePrice(*lab.region),
                   TypicalSalesWorth(lab.baseProduction) + GroundWorth(),
                   [this, &lab] { hands.AddRoute(*BestPathFrom(lab)); }};
  if (!lab.HasRoomForRoute()) {
    // The upgrade makes room at every laboratory.
    route.price *= static_cast<float>(board.shared.labCount.Value());
    // With three laboratories, a route at 2,000 for a gain of 50 counts as 6,000 for 150, while
    // the upgrade's own price is added once.
    route.gain *= static_cast<float>(board.shared.labCount.Value());
    return AfterUpgrade(MAX_ROUTES_PER_LAB, route);
  }
  // Open regions exist but none can be reached, so sea routes are what might open the way.
  return path ? route : AfterUpgrade(ENABLE_MARITIME_ROUTES, route);
}

Investment Planner::AnotherLaboratory() const {
  const std::vector<game::Region*> sites = Board::OpenRegions();
  if (sites.empty()) {
    return {};
  }
  const game::Region* site = std::ranges::max(sites, {}, &game::Region::localDemand);
  Investment bare{game::LabPrice(board.shared), TypicalSalesWorth(typicalProduction) + GroundWorth(),
                  [this, site] { hands.BuildLaboratory(*site); }};
  if (board.HasLaboratoryToSpare()) {
    return bare;
  }
  // The new laboratory takes one of the open regions itself, hence the minus one. With three open
  // regions and a limit of three routes, two are reckoned.
  const auto routes =
      static_cast<float>(std::min(board.shared.maxRoutesPerLab.Value(), static_cast<int>(sites.size()) - 1));
  const float fitting = typicalFittingPrice + routes * CheapestRoutePrice(*site);
  // The gain is that of the laboratory and its routes together: two routes triple it. No action is
  // given, as AfterUpgrade supplies its own.
  return AfterUpgrade(MAX_LABS, {bare.price + fitting, bare.gain * (1 + routes)});
}

Investment Planner::AfterUpgrade(game::UpgradeEffect::Parameter limit, Investment investment) const {
  const game::UpgradeTile* offer = board.OfferOf(limit);
  if (offer == nullptr) {
    return {};
  }
  // Only the upgrade is bought, but the price covers both, so the player waits until the
  // investment behind it is affordable too. The action passed in is dropped.
  return Investment{PriceOf(*offer) + investment.price, investment.gain,
                    [this, offer] { hands.Buy(*offer); }};
}

// What the cheapest route from a region to an open one costs now, or the least a route can cost.
float Planner::CheapestRoutePrice(const game::Region& home) const {
  const std::vector<game::NodePath> paths = Board::PathsFrom(home);
  if (paths.empty()) {
    // With no path to price, the game's lower bound stands in, which also keeps min from an empty
    // range.
    return game::LeastRoutePrice(board.shared, home);
  }
  const auto price = [this](const game::NodePath& path) { return game::RoutePrice(board.shared, path); };
  return std::ranges::min(paths | std::views::transform(price));
}

float Planner::GroundWorth() const {
  // Clamped so that the worth stops rising at a progress of 1. Halfway there, an ambition of 1
  // gives 480.
  const float notoriety = core::Clamp01(board.shared.notorietyProgress.Value());
  return ambition * core::Lerp(earlyGroundWorth, lateGroundWorth, notoriety);
}

// A mobster sells his surplus at half price, and subterfuge turns it into ground.
float Planner::SalesWorth(float production, float demand) const {
  const game::Shared& shared = board.shared;
  const float price = shared.moneyPerUnit.Value();
  // Indexed by the personality's numeric value, in the same order as the choosers in
  // ChooseAbility. The last entry converts a unit of surplus into the ticks of control it equals.
  const std::array surplusWorth{
      price / 2, 0.0F, GroundWorth() * shared.controlGainPerStar.Value() / shared.controlGainPerTick.Value()};
  const float sold = std::min(production, demand);
  // At a price of 100, a production of 3 against a demand of 2 is worth 250 to a mobster and 200
  // to a schemer.
  return sold * price + (production - sold) * surplusWorth.at(shared.selectedPersonality.Value());
}

// Routes move on, so production is weighed against all the markets that are still to be won.
float Planner::TypicalSalesWorth(float production) const {
  float total = 0;
  float markets = 0;
  for (const game::Region* region : game::GameManager::GetAllRegions()) {
    if (!region->IsControlled()) {
      total += SalesWorth(production, region->localDemand);
      ++markets;
    }
  }
  // An average over the regions not yet controlled; the floor of 1 makes it 0 when none are left.
  return total / std::max(markets, 1.0F);
}

}  // namespace balance
