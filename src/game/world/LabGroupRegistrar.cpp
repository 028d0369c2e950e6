/*
 * Keeps one entry per laboratory with the routes that leave it, and scans those entries in order
 * of registration to tell who supplies a region. A laboratory has to be registered before its
 * routes, because a route for an unknown laboratory is dropped without notice. The list is static,
 * so every caller works on the same one.
 */
#include "game/world/LabGroupRegistrar.hpp"

#include <algorithm>

#include "game/world/Region.hpp"

namespace game {
namespace {

Route* RouteInto(const Region& region, const LabGroup& group) {
  const auto route = std::ranges::find(group.routes, &region, &Route::Destination);
  return route != group.routes.end() ? route->Get() : nullptr;
}

}  // namespace

void LabGroupRegistrar::RegisterLab(Laboratory& lab) {
  // A second registration must not add a second group, since routes would go only to the first.
  if (GroupOf(lab) == nullptr) {
    labGroups.push_back({&lab, {}});
  }
}

void LabGroupRegistrar::UnregisterLab(Laboratory& lab) {
  labGroups.remove_if([&lab](const LabGroup& group) { return group.lab == &lab; });
}

void LabGroupRegistrar::RegisterRoute(Laboratory& lab, Route& route) {
  if (LabGroup* group = GroupOf(lab)) {
    group->routes.emplace_back(&route);
  }
}

void LabGroupRegistrar::UnregisterRoute(Laboratory& lab, Route& route) {
  if (LabGroup* group = GroupOf(lab)) {
    std::erase(group->routes, &route);
  }
}

Laboratory* LabGroupRegistrar::GetGroupLab(const Region& region) {
  return GroupOf(region).lab;
}

const std::vector<Ref<Route>>& LabGroupRegistrar::GetGroupRoutes(const Region& region) {
  return GroupOf(region).routes;
}

Route* LabGroupRegistrar::GetIncomingRoute(const Region& region) {
  for (const LabGroup& group : labGroups) {
    if (Route* route = RouteInto(region, group)) {
      return route;
    }
  }
  return nullptr;
}

LabGroup* LabGroupRegistrar::GroupOf(const Laboratory& lab) {
  const auto group =
      std::ranges::find_if(labGroups, [&lab](const LabGroup& each) { return each.lab == &lab; });
  return group != labGroups.end() ? &*group : nullptr;
}

const LabGroup& LabGroupRegistrar::GroupOf(const Region& region) {
  // The shared empty group stands in for no match, so GetGroupRoutes can return a reference that
  // outlives the call.
  static const LabGroup none;
  const auto group = std::ranges::find_if(labGroups, [&region](const LabGroup& each) {
    return each.lab == region.regionLab || RouteInto(region, each) != nullptr;
  });
  return group != labGroups.end() ? *group : none;
}

}  // namespace game
