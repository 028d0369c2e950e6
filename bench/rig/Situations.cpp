/*
 * Brings a driven game into the situations that the measures share. StartNewGame plays a script,
 * BuildEmpire adds laboratories and routes among the regions it is given, and StartBusiestMap
 * joins the two and sets the game going. OpenEvent expects a map that is already up and forces an
 * event on it.
 */
#include "rig/Situations.hpp"

#include <algorithm>
#include <array>
#include <iostream>

#include "game/world/GameManager.hpp"
#include "game/world/NodeMap.hpp"
#include "playtest/driver/Script.hpp"

namespace bench {
namespace {

struct Supplier {
  std::string_view home;
  std::array<std::string_view, 5> markets;
};

constexpr Supplier empire[] = {
    {"Amazonia", {"Andes", "Southern Cone", "West Africa", "Southern Africa", "Central Africa"}},
    {"Mesoamerica", {"East Coast", "Western Europe", "West Coast", "Great North", "North Africa"}},
    {"Indochina", {"East Asia", "Australasia", "East Indies", "Gulf Region", "Central Asia"}},
};

}  // namespace

void StartNewGame(playtest::Driver& game) {
  playtest::RunScript(game, STEPS_FOLDER "/new_game.play", std::cout);
  game.Shared().longTickInterval.Set(100'000);
}

void BuildEmpire(game::Shared& shared, const std::vector<game::Region*>& regions) {
  shared.seaRoutesEnabled.Set(true);
  const auto named = [&](std::string_view name) -> game::Region& {
    // Every name in `empire` must occur in `regions`, because the result of the search is
    // dereferenced as it is.
    return **std::ranges::find(regions, name, &game::Region::RegionName);
  };
  for (const auto& [home, markets] : empire) {
    game::Region& origin = named(home);
    origin.AddLaboratory();
    for (const std::string_view market : markets) {
      origin.AddRoute(game::NodeMap::CreateRoute(origin.node, named(market).node).value());
    }
  }
}

void StartBusiestMap(playtest::Driver& game) {
  StartNewGame(game);
  game.Shared().currentMoney.Set(1'000'000);
  BuildEmpire(game.Shared(), game::GameManager::GetAllRegions());
  game.Tap("Play");
  game.Wait(10);
  game.Tap("Amazonia");
}

void OpenEvent(playtest::Driver& game) {
  game.Shared().forceEvent.Raise(*game::GameManager::FindRegionByName("Amazonia"));
  // Without this check, a measure would go on to take the bare map under the event's name.
  if (!game.Shared().eventOpen.Value()) {
    throw core::Error("No event would open");
  }
}

}  // namespace bench
