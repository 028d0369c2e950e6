/*
 * Plays the game at random, one weighted move at a time. PickMove draws a kind of move, its
 * function turns that into one or more script commands, and MakeMove passes them to the player,
 * keeps the tally and, at fixed intervals, checks the drawing and finds the way back. Taps favour
 * controls that were seldom tapped, and after each way back a scripted errand may lead into parts
 * that chance would rarely reach.
 */
#include "soak/monkey/Monkey.hpp"

#include <algorithm>
#include <numeric>

#include "core/Strings.hpp"
#include "engine/ui/TouchRouter.hpp"
#include "soak/monkey/Invariants.hpp"

namespace soak {
namespace {

constexpr const char* pinches[] = {"pinch 0.2", "pinch 0.7", "pinch 1.5", "pinch 6"};
// The repeated entry is a weight: half of the waits are the short one.
constexpr const char* waits[] = {"wait 0.3", "wait 0.3", "wait 0.6", "wait 2"};
constexpr const char* languages[] = {"language English [en-US]", "language Spanish", "language Catalan"};
constexpr const char* keys[] = {"key Backspace", "key Return", "key Escape", "key F1", "key F2",
                                "key F3",        "key F4",     "key F5",     "key F8"};
// These mix accents, scripts beyond Latin, a character outside the basic plane, format
// placeholders, escapes, markup and one very long word of wide letters.
constexpr const char* typings[] = {"type Augustus", "type Núria l·l 東京 🂡", "type {0} %s \\n \" <b>",
                                   "type WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// Two commands in one string; MakeMove splits them at the line break. Both must run together to
// land on the last day of the year.
constexpr const char* newYearsEve = "set currentMonth 12\nset currentDay 31";

// Each stands for a state that play can reach. Several on one day make dialogs arrive together.
constexpr const char* fortunes[] = {"set currentMoney 400000",
                                    "set currentMoney -30000",
                                    "set loyalty 1",
                                    "set loyalty 0.01",
                                    "set affinityMobster 60",
                                    "set affinitySchemer 60",
                                    "set affinitySubterfuge 60",
                                    "set affinityMobster 0",
                                    "set maxLabs 3",
                                    "set maxRoutesPerLab 5",
                                    "set enableRerouting true",
                                    "set seaRoutesEnabled true",
                                    "set sharedAbilityCooldown 0",
                                    "set longTickInterval 1",
                                    "set longTickInterval 6",
                                    "set longTickInterval 75",
                                    "set controlGainPerTick 0.1",
                                    "set severityPoliceGainPerTick 0.1",
                                    "set severityCriminalGainPerTick 0.1",
                                    "set notorietyProgress 0.99",
                                    "set captureIncreasePerTick 0.1",
                                    "set captureProgress 0.99",
                                    newYearsEve,
                                    newYearsEve};

// These cut a visit short, so a tap on one counts as many.
constexpr std::string_view waysOut[] = {"Leave Tutorial", "Cancel Route", "Undo"};
constexpr int reluctance = 12;

// Random taps seldom get far along this. The monkey goes part of the way, and is left to itself there.
constexpr const char* errand[] = {"tap? Continue",
                                  "set maxLabs 3",
                                  "set enableRerouting true",
                                  "pinch 0.2",
                                  "wait 0.5",
                                  "tap? Central Africa",
                                  "wait 0.5",
                                  "tap? Build Laboratory",
                                  "tap? Confirm",
                                  "wait 0.3",
                                  "tap? Add Route",
                                  "wait 0.5",
                                  "tap? East Africa",
                                  "tap? Confirm Route",
                                  "wait 0.3",
                                  "tap? Confirm",
                                  "wait 0.5",
                                  "tap? Reroute",
                                  "wait 0.5",
                                  "tap? Gulf Region",
                                  "tap? Confirm Route",
                                  "wait 0.3",
                                  "tap? Confirm",
                                  "wait 0.5",
                                  "tap? Remove Route"};

}  // namespace

void Monkey::MakeMove() {
  constexpr int movesPerDrawing = 20;
  constexpr int movesPerWayBack = 100;
  // The reference points into a static table, so it is still good for the tally after the commands
  // have run.
  const Move& move = PickMove();
  const std::string commands = move.command(*this);
  for (const std::string_view command : core::Split(commands, '\n')) {
    player.Do(command);
  }
  ++player.tally["moves"];
  ++player.tally[fmt::format("moves: {}", move.kind)];

  // A move may have asked the game to quit. It is started again before the checks below, so that
  // they and the next move have a running game.
  if (player.game.Runtime().tree.IsQuitRequested()) {
    player.Do("relaunch");
  }
  // The counter goes up here only, and the test below reads the same value. Move 20 just checks
  // the drawing; move 100 checks it and then goes back.
  if (++movesMade % movesPerDrawing == 0) {
    CheckDrawing(player.game);
  }
  if (movesMade % movesPerWayBack == 0) {
    player.FindWayBack();
    BeginErrand();
  }
}

void Monkey::BeginErrand() {
  constexpr float chanceToFinishTutorial = 0.3F;
  if (!IsInTutorial(player.game)) {
    // Runs a random first part of the errand, from nothing to all 25 commands. A draw of 8 stops
    // after "tap? Build Laboratory", with the Confirm left to chance. The + 1 makes the whole list
    // possible, and relies on Int leaving out its upper bound, as first() must not be asked for
    // more than there is.
    for (const char* command : std::span(errand).first(random.Int(0, std::ssize(errand) + 1))) {
      player.Do(command);
    }
  } else if (random.Value() < chanceToFinishTutorial) {
    player.FinishTutorial();
  }
}

// Of a few controls it takes the one that it has tapped least, and so finds its way deep into the game.
std::string Monkey::TapControl() {
  constexpr std::size_t choices = 3;
  const engine::Screen screen(player.game.Top());
  // These pointers lead into the screen above, which must outlive them.
  std::vector<const engine::Screen::Item*> untried;
  for (const engine::Screen::Item& item : screen.Items()) {
    if (item.graphic->blocksTouches) {
      untried.push_back(&item);
    }
  }

  std::vector<std::string> names;
  while (!untried.empty() && names.size() < choices) {
    // Swapping the pick to the back and popping it draws without repetition, and without shifting
    // the rest of the list.
    std::swap(random.Pick(untried), untried.back());
    const engine::Surface& surface = untried.back()->surface;
    const auto* hit = screen.HitTest(surface.toCanvas(surface.rect.Center()));
    // The touch at the item's middle must meet the item itself, so one whose middle is covered by
    // another is not offered, nor is one that cannot be worked at present.
    if (hit == untried.back() && engine::TouchRouter::CanBeWorked(*hit)) {
      // The name is that of the control which answers for the item, and this may be another object
      // than the one hit. Two picks can therefore give the same name.
      names.push_back(engine::TouchRouter::ControlAt(hit)->Owner().name);
    }
    untried.pop_back();
  }
  // With no control in reach the move still does something: it touches a random point.
  if (names.empty()) {
    return "touch " + Point();
  }
  // The smallest count wins, and the first of equals: for counts of 4, 0 and 2 it is the second
  // name. A name not tapped before counts as 0.
  const std::string& name =
      *std::ranges::min_element(names, {}, [this](auto& each) { return timesTapped[each]; });
  // One tap on "Undo" adds 12, so it then loses to any other choice that has been tapped fewer
  // than 12 times.
  timesTapped[name] += std::ranges::count(waysOut, name) > 0 ? reluctance : 1;
  return "tap? " + name;
}

// Draws a row with a chance in proportion to its weight. The weights add up to 1000, so taps on
// controls are 68 moves in a hundred and a relaunch comes about once in a thousand.
const Monkey::Move& Monkey::PickMove() {
  // clang-format off
  static constexpr Move moves[] = {
      {"taps on controls", 680, [](Monkey& monkey) { return monkey.TapControl(); }},
      {"taps anywhere",    140, [](Monkey& monkey) { return "touch " + monkey.Point(); }},
      {"drags",             20, [](Monkey& monkey) { return monkey.Drag(); }},
      {"pinches",           10, AnyOf<pinches>},
      {"keys",              20, [](Monkey& monkey) { return monkey.Key(); }},
      {"typings",           10, AnyOf<typings>},
      {"waits",             60, AnyOf<waits>},
      {"fortunes",          48, [](Monkey& monkey) { return monkey.Fortune(); }},
      {"language changes",   5, AnyOf<languages>},
      {"suspends",           6, [](Monkey&) { return std::string("suspend"); }},
      {"relaunches",         1, [](Monkey&) { return std::string("relaunch"); }},
  };
  // clang-format on
  int roll = random.Int(0, std::accumulate(std::begin(moves), std::end(moves), 0,
                                           [](int sum, const Move& move) { return sum + move.weight; }));
  // Takes the weights off the roll until it falls below zero. A roll of 700 is 20 after the first
  // row and -120 after the second, which picks "taps anywhere". The roll must be less than the
  // sum, or no row would be found; the sum comes from the table, so weights can be changed freely.
  return *std::ranges::find_if(moves, [&roll](const Move& move) { return (roll -= move.weight) < 0; });
}

// The tutorial is not meant to be played with the interface hidden, so there it comes straight back.
std::string Monkey::Key() {
  const std::string command = AnyOf<keys>(*this);
  return command == "key F1" && IsInTutorial(player.game) ? "key F1\nkey F1" : command;
}

// The tutorial leaves nothing to fortune.
std::string Monkey::Fortune() {
  // The tap made instead still counts under "fortunes" in the tally, which goes by the row drawn.
  return IsInTutorial(player.game) ? TapControl() : AnyOf<fortunes>(*this);
}

std::string Monkey::Drag() {
  // Drawn in a statement of its own, because the order in which arguments are evaluated is not
  // fixed, and two draws in one call could swap start and end between compilers.
  const std::string from = Point();
  return fmt::format("drag {} {}", from, Point());
}

std::string Monkey::Point() {
  const core::Vec2 size = player.game.Top().Size();
  // Drawn ahead of the call below for the same reason as the start of a drag: x must take the
  // first number and y the second.
  const int x = random.Int(0, core::RoundToInt(size.x));
  return fmt::format("{} {}", x, random.Int(0, core::RoundToInt(size.y)));
}

}  // namespace soak
