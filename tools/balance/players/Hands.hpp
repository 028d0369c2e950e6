#pragma once

#include "game/state/Personality.hpp"
#include "game/ui/upgrades/UpgradeTile.hpp"
#include "game/world/Region.hpp"
#include "playtest/driver/Driver.hpp"

namespace balance {

// The taps behind each thing that a player can do. An errand stops the clock first and starts it again when
// it is done, so that no event comes between its taps.
class Hands {
 public:
  explicit Hands(playtest::Driver& driver) : driver(driver) {}

  // From the menu of a first launch to the map.
  void StartGame(game::Personality personality);

  void BuildLaboratory(const game::Region& region);
  void UpgradeLaboratory(const game::Region& region);
  void AddRoute(const game::NodePath& path);
  void Reroute(const game::Route& route, const game::NodePath& path);
  void RemoveRoute(const game::Route& route);
  void Buy(const game::UpgradeTile& tile);

  // `region` is null for an ability that acts on none.
  void UseAbility(std::string_view name, const game::Region* region = nullptr);

  // Responses are counted from 0.
  static std::string ResponseName(int response) { return fmt::format("Response {}", response + 1); }
  void Answer(int response);
  bool CanReroll() const;
  void Reroll();

  // The most ticks that have passed with nothing bought and no ability used, counting the stretch up to now.
  int LongestWait() const;

 private:
  void Errand(const game::Region* region, const std::function<void()>& taps);
  // An errand that buys something or uses an ability.
  void Deed(const game::Region* region, const std::function<void()>& taps);
  void NoteDeed();
  void DrawPath(const game::NodePath& path);
  void TapAndConfirm(std::string_view name);

  playtest::Driver& driver;
  int lastDeed = 0;  // The tick of it.
  int longestWait = 0;
};

}  // namespace balance
