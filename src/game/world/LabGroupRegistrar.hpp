#pragma once

#include <list>
#include <vector>

#include "game/state/Shared.hpp"

namespace game {

class Laboratory;

// A laboratory with its outgoing routes.
struct LabGroup {
  Ref<Laboratory> lab;
  std::vector<Ref<Route>> routes;
};

// Answers which laboratory supplies a region, and along which routes. A region belongs to the first group
// whose laboratory stands in it or has a route to it.
class LabGroupRegistrar {
 public:
  static void RegisterLab(Laboratory& lab);
  static void UnregisterLab(Laboratory& lab);
  static void RegisterRoute(Laboratory& lab, Route& route);
  static void UnregisterRoute(Laboratory& lab, Route& route);

  // Null, empty and null for a region that nobody supplies. The list is the group's own, not a copy.
  static Laboratory* GetGroupLab(const Region& region);
  static const std::vector<Ref<Route>>& GetGroupRoutes(const Region& region);
  static Route* GetIncomingRoute(const Region& region);

 private:
  static LabGroup* GroupOf(const Laboratory& lab);
  static const LabGroup& GroupOf(const Region& region);

  static inline std::list<LabGroup> labGroups;
};

}  // namespace game
