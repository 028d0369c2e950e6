/*
 * Carries out a player's decisions as taps on named buttons. Purchases and abilities go through
 * Deed, which runs an Errand (pause, select the region, tap, play) and then notes the tick.
 * Removing a route is an Errand alone, while answers and rerolls tap directly, without touching
 * the clock. The noted ticks feed LongestWait, which measures how long the player went without a
 * deed.
 */
#include "balance/players/Hands.hpp"

#include <algorithm>
#include <ranges>

#include "game/content/Upgrade.hpp"
#include "game/scenes/chairman/AbilityLooks.hpp"
#include "game/world/Route.hpp"

namespace balance {

void Hands::StartGame(game::Personality personality) {
  constexpr float longestFade = 5;
  driver.Tap("Consent Decline");
  driver.Tap("New Game");
  driver.Tap("Skip Tutorial");
  driver.WaitUntil([&] { return driver.CanTap("Name"); }, longestFade);
  // The number of taps is the personality's numeric value, so the one numbered 2 takes two taps
  // from the first.
  for (int turn = 0; turn < static_cast<int>(personality); ++turn) {
    driver.Tap("Next Personality");
  }
  driver.Tap("Name");
  driver.Type("Augustus");
  driver.Tap("Start");
}

void Hands::BuildLaboratory(const game::Region& region) {
  Deed(&region, [&] { TapAndConfirm("Build Laboratory"); });
}

void Hands::UpgradeLaboratory(const game::Region& region) {
  Deed(&region, [&] { TapAndConfirm("Upgrade Laboratory"); });
}

void Hands::AddRoute(const game::NodePath& path) {
  // A path starts at its laboratory, whose region has to be selected before the button is tapped.
  Deed(path.front()->GetRegion(), [&] {
    driver.Tap("Add Route");
    DrawPath(path);
  });
}

void Hands::Reroute(const game::Route& route, const game::NodePath& path) {
  Deed(route.Destination(), [&] {
    driver.Tap("Reroute");
    // Takes the old route back hop by hop, so that the new path is drawn from its start.
    for (int hop = 0; hop < route.NodesTraversed(); ++hop) {
      driver.Tap("Undo");
    }
    DrawPath(path);
  });
}

void Hands::RemoveRoute(const game::Route& route) {
  // An Errand and not a Deed: removal buys nothing, so it must not cut short the wait being
  // measured.
  Errand(route.Destination(), [&] { TapAndConfirm("Remove Route"); });
}

void Hands::Buy(const game::UpgradeTile& tile) {
  Deed(nullptr, [&] {
    const bool forMoney = tile.BoundUpgrade()->costType == game::Upgrade::CostType::MONEY;
    driver.Tap("Upgrades");
    driver.TryTap(forMoney ? "Production Tab" : "Management Tab");
    driver.Tap(tile.Owner().name);
    driver.Tap("Buy");
    driver.Tap("Close Upgrades");
  });
}

void Hands::UseAbility(std::string_view name, const game::Region* region) {
  Deed(region, [&] { TapAndConfirm(name); });
}

void Hands::Answer(int response) {
  // The same button is tapped twice; there is no separate Confirm as in TapAndConfirm.
  driver.Tap(ResponseName(response));
  driver.Tap(ResponseName(response));
}

bool Hands::CanReroll() const {
  return driver.CanTap(game::ability_look::reroll.name);
}

void Hands::Reroll() {
  TapAndConfirm(game::ability_look::reroll.name);
  NoteDeed();
}

int Hands::LongestWait() const {
  // The current stretch counts although no deed has ended it: with 40 stored, the last deed at
  // tick 100 and the clock at 170, the result is 70.
  return std::max(longestWait, driver.Shared().ticksRun.Value() - lastDeed);
}

// An errand that ends in an event cannot start the clock, which is left to whoever answers it.
void Hands::Errand(const game::Region* region, const std::function<void()>& taps) {
  driver.Tap("Pause");
  if (region != nullptr) {
    driver.Tap(region->RegionName());
  }
  taps();
  driver.TryTap("Play");
}

void Hands::Deed(const game::Region* region, const std::function<void()>& taps) {
  Errand(region, taps);
  NoteDeed();
}

void Hands::NoteDeed() {
  // Must come before lastDeed moves, or the stretch just ended would measure 0 and be lost.
  longestWait = LongestWait();
  lastDeed = driver.Shared().ticksRun.Value();
}

// Seas are crossed by tapping the far coast.
void Hands::DrawPath(const game::NodePath& path) {
  // The first node is the laboratory's own, where drawing starts. Nodes without a region have no
  // name to tap and are skipped.
  for (const game::Node* node : path | std::views::drop(1)) {
    if (const game::Region* region = node->GetRegion()) {
      driver.Tap(region->RegionName());
    }
  }
  TapAndConfirm("Confirm Route");
}

void Hands::TapAndConfirm(std::string_view name) {
  driver.Tap(name);
  driver.Tap("Confirm");
}

}  // namespace balance
