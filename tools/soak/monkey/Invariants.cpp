/*
 * Checks a running game and throws at the first rule that does not hold. The checks of variables,
 * regions and drawn corners share one test for finite numbers, while the pause is judged from the
 * list of screens that the caller found.
 */
#include "soak/monkey/Invariants.hpp"

#include <cmath>

#include "core/Error.hpp"
#include "game/state/SceneIndex.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"

namespace soak {
namespace {

// NaN and both infinities fail. The message names the owner and the value, but not which of the
// numbers it was.
void RequireFinite(std::string_view owner, std::initializer_list<float> numbers) {
  for (const float number : numbers) {
    if (!std::isfinite(number)) {
      throw core::Error("{} holds {}", owner, number);
    }
  }
}

void RequireCount(const game::IntVariable& counter, int standing) {
  if (counter.Value() != standing) {
    throw core::Error("{} is {}, but the map has {}", counter.Name(), counter.Value(), standing);
  }
}

void CheckVariables(const engine::VariableList& variables) {
  for (const engine::AnyVariable* variable : variables) {
    // The test of the type's name is what makes the cast below valid; variables of other types are
    // passed over.
    if (variable->TypeName() == engine::ValueText<float>::typeName) {
      RequireFinite(variable->Name(), {static_cast<const game::FloatVariable*>(variable)->Value()});
    }
  }
}

void CheckRegion(const game::Region& region) {
  RequireFinite(region.RegionName(), {region.control, region.policeSeverity, region.cartelSeverity,
                                      region.localDemand, region.supplyPerTick, region.LocalProduction()});
  if (region.regionLab && region.regionLocalLab) {
    throw core::Error("{} has both kinds of laboratory", region.RegionName());
  }
  // Being secured must imply being controlled. The reverse is not asked for, so a controlled
  // region may be unsecured.
  if (region.IsSecured() && !region.IsControlled()) {
    throw core::Error("{} is secured at a control of {}, and can never be won", region.RegionName(),
                      region.control);
  }
}

}  // namespace

bool IsInMenu(playtest::Driver& game) {
  return game.Runtime().tree.ActiveScene() == game::scene_index::mainMenu;
}

bool IsInTutorial(playtest::Driver& game) {
  return game.Runtime().tree.ActiveScene() == game::scene_index::tutorial;
}

void CheckWorld(playtest::Driver& game) {
  const game::Shared& shared = game.Shared();
  CheckVariables(shared.saved);
  CheckVariables(shared.transient);

  // Counts anew from the map instead of trusting the counters: two regions whose laboratories have
  // 1 and 3 routes require a labCount of 2 and a routeCount of 4. A regionLocalLab does not count.
  int labs = 0;
  int routes = 0;
  for (const game::Region* region : game::GameManager::GetAllRegions()) {
    CheckRegion(*region);
    if (region->regionLab) {
      ++labs;
      routes += region->regionLab->RouteCount();
    }
  }
  RequireCount(shared.labCount, labs);
  RequireCount(shared.routeCount, routes);
}

void CheckPause(playtest::Driver& game, std::span<const KnownScreen* const> shown) {
  // A paused game meets the rule whatever is shown, and the menu is exempt.
  if (game.Shared().paused.Value() || IsInMenu(game)) {
    return;
  }
  for (const KnownScreen* screen : shown) {
    // Only screens marked as Stands demand a pause; others may lie over a running game.
    if (screen->time == KnownScreen::Time::Stands) {
      throw core::Error("the game runs under the {}", screen->title);
    }
  }
}

void CheckDrawing(playtest::Driver& game) {
  engine::DrawList list;
  game.Runtime().Draw(list);
  // Looks at positions and texture coordinates, since one bad number there spoils a whole
  // triangle.
  for (const engine::Vertex& vertex : list.triangles.vertices) {
    RequireFinite("a drawn corner", {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y});
  }
}

}  // namespace soak
