/*
 * Runs script commands against the game, counting the screens shown and checking the world and the
 * pause after each one. On top of that it finds its way out of whatever is open. Both recoveries,
 * to a running game or the menu and to the end of the tutorial, share one loop that takes a step,
 * asks whether it has arrived and gives up after a set number of steps. The steps are commands
 * too, so they are written to the script and checked like the others.
 */
#include "soak/monkey/Player.hpp"

#include <ostream>

#include "core/Error.hpp"
#include "engine/overlay/StageCard.hpp"
#include "game/app/debug/DebugFeatures.hpp"
#include "playtest/driver/Script.hpp"
#include "playtest/driver/Sight.hpp"
#include "soak/monkey/Invariants.hpp"

namespace soak {
namespace {

// The first within reach is taken. Leaving through the settings is not among them, since that would also
// lead out of a game that is stuck.
constexpr std::string_view waysBack[] = {"Close Advert",   "Consent Accept",
                                         "Cancel",         "Close Settings",
                                         "Dismiss",        "Menu",
                                         "View World",     "Start",
                                         "Close Upgrades", "Cancel Route",
                                         "Response 1",     "Response 2",
                                         "Response 3",     "Play"};

// Empty outside the tutorial, and while it only waits.
std::string AskedByTutorial(playtest::Driver& game) {
  if (!IsInTutorial(game)) {
    return "";
  }
  if (game.Top().Find("Tutorial Farewell")->IsActive()) {
    return "Leave Tutorial";
  }
  const engine::Object* wanted = game.Find<engine::StageCard>().WantedControl();
  return wanted != nullptr ? wanted->name : "";
}

}  // namespace

void Player::Do(std::string_view command) {
  script << command << '\n' << std::flush;
  playtest::RunCommand(game, command, script);

  // Looked up once, so that the tally and the pause check go by the same list.
  const std::vector<const KnownScreen*> shown = ShownScreens(game.Top());
  for (const KnownScreen* screen : shown) {
    ++tally[screen->TallyName()];
  }
  CheckWorld(game);
  CheckPause(game, shown);
}

void Player::FindWayBack() {
  constexpr int patience = 60;
  const game::IntVariable& ticksRun = game.Shared().ticksRun;
  const int ticksBefore = ticksRun.Value();
  // In the menu it is enough that New Game can be tapped. Elsewhere the tick counter must have
  // moved from its value at the start, so a game that is open but stuck does not count as arrived.
  if (!StepBackUntil(
          [&] { return IsInMenu(game) ? game.CanTap("New Game") : ticksRun.Value() != ticksBefore; },
          patience)) {
    throw core::Error("nothing on screen leads back to a running game or the menu");
  }
  ++tally["ways back found"];
}

void Player::FinishTutorial() {
  constexpr int patience = 1000;
  if (!StepBackUntil([this] { return !IsInTutorial(game); }, patience)) {
    throw core::Error("the tutorial cannot be followed to its end");
  }
  ++tally["tutorials finished"];
}

bool Player::StepBackUntil(const std::function<bool()>& arrived, int steps) {
  ShowInterface();
  for (; steps > 0 && !arrived(); --steps) {
    TakeStepBack();
  }
  // Asked once more, since the last step allowed may be the one that arrives.
  return arrived();
}

// The debug key that hid the interface is the only way to get it back.
void Player::ShowInterface() {
  if (game.Find<game::DebugHideUI>().IsToggled()) {
    if (!game.Find<game::DebugMenuManager>().IsToggled()) {
      Do("key F8");
    }
    Do("key F1");
  }
}

void Player::TakeStepBack() {
  // One look at the screen decides the whole step: first what the tutorial asks for, then a
  // missing name, then the first way back that can be tapped. The name is typed only while Start
  // cannot be tapped, so a later step is free to take Start.
  const playtest::Sight sight(game.Top());
  const auto canTap = [&sight](std::string_view name) { return sight.PointToTap(name).has_value(); };
  if (const std::string asked = AskedByTutorial(game); canTap(asked)) {
    Do("tap " + asked);
  } else if (canTap("Name") && !canTap("Start")) {
    Do("tap Name");
    Do("type Augustus");
  } else if (const auto* way = std::ranges::find_if(waysBack, canTap); way != std::end(waysBack)) {
    Do(fmt::format("tap {}", *way));
  }
  // Time passes even when nothing could be tapped, which lets a tutorial that only waits, or a
  // game already running, move on by itself.
  Do("wait 0.8");
}

}  // namespace soak
