/*
 * Prices laboratories and routes, sets the prices out as invoices and carries out the purchases.
 * Each invoice takes its total from the same price functions or shared values that the rest of the
 * game reads, and is padded with blank lines to six. The Buy functions settle such an invoice and
 * change the world with it. They check neither the player's money nor the limits in
 * CanBuildLaboratory, so that belongs before the call.
 */
#include "game/world/Prices.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

using bill::Change, bill::Count, bill::Factor, bill::Money, bill::Production, bill::Share;

// The part of a route's price that grows with its path, before the route cost factor.
float LegsPrice(const Shared& shared, const NodePath& path) {
  return shared.routeCostPerNode.Value() * static_cast<float>(Hops(path));
}

Invoice Charge(std::vector<Invoice::Line> items, std::optional<float> price) {
  return {std::move(items), price, false};
}

Invoice Refund(std::vector<Invoice::Line> items, float amount) {
  return {std::move(items), amount, true};
}

Invoice::Line NameLine(std::string_view caption, const Region& region) {
  return {caption, {region.GetLocalizedName()}};
}

}  // namespace

// With a base cost of 100, 20 per hop and a factor of 0.5, a path of four nodes has three hops and
// costs (100 + 60) x 0.5 = 80.
float RoutePrice(const Shared& shared, const NodePath& path) {
  return (shared.routeBaseCost.Value() + LegsPrice(shared, path)) * shared.routeCostMultiplier.Value();
}

// Only the number of hops matters to the price, so any neighbour will do. A node without
// neighbours gives a path of no hops, and so the base cost times the factor.
float LeastRoutePrice(const Shared& shared, const Region& home) {
  NodePath hop{&home.node};
  std::ranges::copy(home.node.connections | std::views::take(1), std::back_inserter(hop));
  return RoutePrice(shared, hop);
}

// Compares the hops alone, without the base cost or the route cost factor. At 20 per hop, going
// from 2 hops to 5 costs 60, while going from 5 to 2 gives -60, halved to -30. As the total of a
// charge, that pays the player 30.
float ReroutingPrice(const Shared& shared, const Route& route, const NodePath& path) {
  const float difference = LegsPrice(shared, path) - LegsPrice(shared, route.NodeList());
  return difference < 0 ? difference / 2 : difference;
}

// Built on the initial cost because ChangeLabCount overwrites the current one. With an initial
// cost of 1000 the third laboratory lists at 3000.
float LabListPrice(const Shared& shared, int nth) {
  return shared.labCost.Initial() * static_cast<float>(nth);
}

float LabPrice(const Shared& shared) {
  return shared.labCost.Value() * shared.buildingCostMult.Value();
}

// Keeps `labCost` at the list price of the next laboratory, so the count has to change first.
// LaboratoryInvoice relies on this: its lines multiply the initial cost by the count, but its
// total comes from `labCost`.
void ChangeLabCount(Shared& shared, int change) {
  shared.labCount.Add(change);
  shared.labCost.Set(LabListPrice(shared, shared.labCount.Value() + 1));
}

bool CanBuildLaboratory(const Shared& shared, const Region& region) {
  return shared.labCount.Value() < shared.maxLabs.Value() && region.IsVacant() &&
         LabGroupRegistrar::GetIncomingRoute(region) == nullptr;
}

Invoice LaboratoryInvoice(const Shared& shared, const Region& region) {
  const Money base{shared.labCost.Initial()};
  const int owned = shared.labCount.Value();
  return Charge({NameLine("BILL_REGION", region),
                 {"BILL_BASE_PRICE", {base}},
                 {"BILL_LABS_OWNED", {Count{owned}, " (+1)"}},
                 {"BILL_LIST_PRICE", {Count{owned + 1}, " x ", base}},
                 {"BILL_COST_FACTOR", {Factor{shared.buildingCostMult.Value()}}},
                 {}},
                LabPrice(shared));
}

// The region must have a laboratory. Past the last upgrade the total is none, and settling the
// invoice then moves no money.
Invoice LabUpgradeInvoice(const Region& region) {
  const float production = region.regionLab->baseProduction;
  return Charge({NameLine("BILL_REGION", region),
                 {"BILL_PRODUCTION_NOW", {Production{production}}},
                 {"BILL_PRODUCTION_AFTER", {Production{production + Laboratory::productionPerUpgrade, true}}},
                 {},
                 {},
                 {}},
                region.LabUpgradeCost());
}

Invoice LaboratoryRemovalInvoice(const Shared& shared, const Region& region) {
  // Valued as the latest one bought, whichever is removed, and without the building cost factor.
  // This reads the current count, so the invoice has to be made before the count is lowered.
  const float labValue = LabListPrice(shared, shared.labCount.Value());
  float routesValue = 0;
  for (const Route* route : region.regionLab->Routes()) {
    routesValue += RoutePrice(shared, route->NodeList());
  }
  const float labShare = shared.labRefund.Value();
  const float routeShare = shared.routeRefund.Value();
  return Refund({NameLine("BILL_REGION", region),
                 {"BILL_LAB_VALUE", {Money{labValue}}},
                 {"BILL_SHARE_RECOVERED", {Share{labShare}}},
                 {"BILL_ROUTES_VALUE", {Money{routesValue}}},
                 {"BILL_SHARE_RECOVERED", {Share{routeShare}}},
                 {}},
                labValue * labShare + routesValue * routeShare);
}

// Both ends of the path must be regions, since GetRegion is null for an airport or a sea and is
// dereferenced here.
Invoice RouteInvoice(const Shared& shared, const NodePath& path) {
  return Charge({NameLine("BILL_FROM", *path.front()->GetRegion()),
                 NameLine("BILL_TO", *path.back()->GetRegion()),
                 {"BILL_BASE_PRICE", {Money{shared.routeBaseCost.Value()}}},
                 {"BILL_HOPS", {Count{Hops(path)}, " x ", Money{shared.routeCostPerNode.Value()}}},
                 {"BILL_COST_FACTOR", {Factor{shared.routeCostMultiplier.Value()}}},
                 {}},
                RoutePrice(shared, path));
}

Invoice ReroutingInvoice(const Shared& shared, const Route& route, const NodePath& path) {
  // The change is shown as old minus new, so going from 5 hops to 2 appears as 3, and a longer
  // path as a negative number.
  const int oldHops = route.NodesTraversed();
  const int newHops = Hops(path);
  return Charge({NameLine("BILL_OLD_DESTINATION", *route.Destination()),
                 NameLine("BILL_NEW_DESTINATION", *path.back()->GetRegion()),
                 {"BILL_OLD_HOPS", {Count{oldHops}}},
                 {"BILL_NEW_HOPS", {Count{newHops}, "(", Change{oldHops - newHops}, ")"}},
                 {},
                 {}},
                ReroutingPrice(shared, route, path));
}

Invoice RouteRemovalInvoice(const Shared& shared, const Route& route) {
  const float value = RoutePrice(shared, route.NodeList());
  const float share = shared.routeRefund.Value();
  return Refund({NameLine("BILL_FROM", *route.Origin()),
                 NameLine("BILL_TO", *route.Destination()),
                 {"BILL_ROUTE_VALUE", {Money{value}}},
                 {"BILL_SHARE_RECOVERED", {Share{share}}},
                 {},
                 {}},
                value * share);
}

void BuyLaboratory(Shared& shared, Region& region) {
  // The loop ends only because each removed route leaves the registrar as it is destroyed.
  while (Route* incoming = LabGroupRegistrar::GetIncomingRoute(region)) {
    incoming->Lab()->RemoveRoute(*incoming, false);
  }
  // Settled before the count goes up, which would raise the price. With one laboratory owned and
  // an initial cost of 1000, this one lists at 2000 and the next at 3000.
  LaboratoryInvoice(shared, region).Settle(shared.currentMoney);
  ChangeLabCount(shared, 1);
  shared.totalLabCount.Add(1);
  region.AddLaboratory();
}

Route& BuyRoute(Shared& shared, const NodePath& path) {
  Route& route = path.front()->GetRegion()->AddRoute(path);
  RouteInvoice(shared, path).Settle(shared.currentMoney);
  shared.totalRoutesCount.Add(1);
  return route;
}

Route& BuyRerouting(Shared& shared, Route& route, const NodePath& path) {
  // The invoice and the origin are taken from the old route before it is destroyed. It goes
  // without a refund because the invoice already covers the difference. Afterwards `route` must
  // not be used; the returned route replaces it.
  const Invoice invoice = ReroutingInvoice(shared, route, path);
  Region& origin = *route.Origin();
  route.Lab()->RemoveRoute(route, false);
  Route& replacement = origin.AddRoute(path);
  invoice.Settle(shared.currentMoney);
  return replacement;
}

}  // namespace game
