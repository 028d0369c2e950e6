/*
 * Looks up the first word of a line in a constant table and runs the function beside it, which
 * takes its own arguments off the rest of the line and works through the Driver. Failures travel
 * as exceptions, so a command that returns has succeeded. Words left over once it has run are an
 * error too. An include goes to RunScript, which comes back here for the lines of the other
 * script.
 */
#include <algorithm>
#include <ostream>
#include <regex>

#include "engine/overlay/StageCard.hpp"
#include "game/state/Languages.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"
#include "playtest/driver/Arguments.hpp"
#include "playtest/driver/Script.hpp"
#include "playtest/driver/WorldFields.hpp"

namespace playtest {
namespace {

// Passed by value but made of references, so words that a helper such as ReadPoint takes are gone
// for its caller too.
struct Call {
  Driver& driver;
  Arguments& arguments;
  std::ostream& out;
  const core::Path& folder;
};

struct Command {
  std::string_view name;
  std::string_view parameters;
  std::string_view help;
  // A plain function pointer, so a lambda in the table can capture nothing and must get all it
  // needs from the call.
  void (*run)(Call call);
};

// Scripts give points as a screenshot does: from the top left corner, in canvas units.
Vec2 ReadPoint(Call call) {
  // The canvas has its origin in the centre and y pointing up: on one of 1920 by 1080, "0 0"
  // becomes (-960, 540).
  const Vec2 half = call.driver.Top().Size() / 2.0F;
  const float x = call.arguments.Number();
  return {x - half.x, half.y - call.arguments.Number()};
}

engine::AnyVariable& ReadVariable(Call call) {
  const std::string_view name = call.arguments.Word();
  engine::AnyVariable* variable = call.driver.Shared().Find(name);
  if (variable == nullptr) {
    throw core::Error("there is no variable '{}'", name);
  }
  return *variable;
}

// A shared variable, or a field of the world such as "Andes.control".
std::string ValueOf(Call call, std::string_view name) {
  // The world is asked first, so a field of it hides a shared variable of the same name.
  if (std::optional<std::string> field = WorldFieldText(name)) {
    return std::move(*field);
  }
  const engine::AnyVariable* variable = call.driver.Shared().Find(name);
  if (variable == nullptr) {
    throw core::Error("there is no variable or region '{}'", name);
  }
  const game::RegionVariable& selected = call.driver.Shared().selectedRegion;
  // A selected region is given by its name, so that scripts can compare it with one; with none
  // selected, the variable's own text stands.
  return variable == &selected && selected.Value() ? selected.Value()->Owner().name : variable->Text();
}

// Two numbers are compared by value, so "10" is above "9"; if either side is no number, both are
// compared as text. Text has no order: < and > are false for it, while <= and >= hold just when
// the two are equal.
bool Compare(const std::string& actual, std::string_view comparison, const std::string& expected) {
  const std::optional<float> left = core::ParseFloat(actual);
  const std::optional<float> right = core::ParseFloat(expected);
  const bool numbers = left && right;
  const bool equal =
      numbers ? core::Approximately(*left, *right) : core::EqualsIgnoringCase(actual, expected);
  // Numbers that are approximately equal count as equal, and so as neither less nor greater.
  const bool less = numbers && !equal && *left < *right;
  const bool greater = numbers && !equal && !less;
  const std::pair<std::string_view, bool> outcomes[] = {{"==", equal},         {"!=", !equal},
                                                        {"<", less},           {">", greater},
                                                        {"<=", less || equal}, {">=", greater || equal}};
  for (const auto& [symbol, holds] : outcomes) {
    if (symbol == comparison) {
      return holds;
    }
  }
  throw core::Error("'{}' is none of == != < <= > >=", comparison);
}

// The text goes in as an argument and not as the format, so braces in it are printed as they are.
void Require(bool holds, std::string_view otherwise) {
  if (!holds) {
    throw core::Error("{}", otherwise);
  }
}

// Region names have spaces, so the comparison is what divides the line.
void Expect(Call call) {
  // The name matches as little as it can, so the line divides at the first operator with space on
  // both sides: "East Andes.control >= 0.5" gives "East Andes.control", ">=" and "0.5".
  static const std::regex form(R"((.+?)\s+(==|!=|<=|>=|<|>)\s+(.+))");
  // Kept in a variable because the matches point into it.
  const std::string line = call.arguments.Rest();
  std::smatch parts;
  Require(std::regex_match(line, parts, form), "expected NAME OP VALUE, with OP one of == != < <= > >=");
  const std::string actual = ValueOf(call, parts[1].str());
  Require(Compare(actual, parts[2].str(), parts[3].str()), "it is " + actual);
}

void Set(Call call) {
  engine::AnyVariable& variable = ReadVariable(call);
  Require(variable.SetFromText(call.arguments.Rest()), fmt::format("that is no {}", variable.TypeName()));
}

void Await(Call call) {
  // Seconds on the game's clock, not the player's: 18000 frames at the default sixtieth of a
  // second.
  constexpr float patience = 300;
  const std::string name = call.arguments.Rest();
  Require(call.driver.WaitUntil([&] { return call.driver.CanTap(name); }, patience), "it never came");
}

void Follow(Call call) {
  constexpr float patience = 300;
  Driver& driver = call.driver;
  const std::string goal = call.arguments.Rest();
  const auto& stages = driver.Find<engine::OverlayManager>();
  const auto& card = driver.Find<engine::StageCard>();
  const auto stageName = [&] { return stages.CurrentStage() != nullptr ? stages.CurrentStage()->name : ""; };
  const bool reached = driver.WaitUntil(
      [&] {
        // The condition does the touching itself. A touch runs a frame, which may change the
        // stage, so the name is read afresh below. Frames run by touches are not counted against
        // the patience.
        if (const engine::Object* wanted = card.WantedControl(); wanted != nullptr && stageName() != goal) {
          driver.TryTap(wanted->name);
        }
        return stageName() == goal;
      },
      patience);
  Require(reached, fmt::format("the tutorial stands at '{}'", stageName()));
}

void Drag(Call call) {
  // Read in a statement of its own, because two reads among the arguments of one call could happen
  // in either order and swap the ends.
  const Vec2 from = ReadPoint(call);
  call.driver.Drag(from, ReadPoint(call));
}

void Pinch(Call call) {
  const float factor = call.arguments.Number();
  // Pinch takes a fractional power of the factor, which is not a number for a negative one.
  Require(factor > 0, "the factor must be above 0");
  call.driver.Pinch(factor);
}

void ChooseLanguage(Call call) {
  const auto languages = game::Languages();
  // Rest empties the arguments, so the name is taken once, when the lambda is made. The start of a
  // name is enough: "Eng" finds English.
  const auto chosen = std::ranges::find_if(languages, [name = call.arguments.Rest()](const auto& language) {
    return language.name.starts_with(name);
  });
  Require(chosen != languages.end(), "there is no such language");
  // The setting holds the position in the list and the terms take the name, so both are written to
  // keep them in step.
  call.driver.Runtime().settings.SetInt(game::languageSetting, static_cast<int>(chosen - languages.begin()));
  call.driver.Runtime().terms.SetLanguage(chosen->name);
}

void SetControl(Call call) {
  const float share = call.arguments.Number();
  for (game::Region* region : game::GameManager::GetAllRegions()) {
    region->control = share;
  }
}

void ListScreen(Call call) {
  for (const std::string& text : call.driver.VisibleTexts()) {
    // Line breaks are written out as \n, so that each text keeps to one line of the list.
    call.out << "text: " << core::ReplaceAll(text, "\n", "\\n") << '\n';
  }
  for (const std::string& name : call.driver.TappableNames()) {
    call.out << "tap: " << name << '\n';
  }
}

// clang-format off
constexpr Command commands[] = {
    {"tap", "NAME", "touch that control; fails if it is absent, disabled or covered",
     [](Call call) { call.driver.Tap(call.arguments.Rest()); }},
    {"tap?", "NAME", "touch that control if it can be touched",
     [](Call call) { call.driver.TryTap(call.arguments.Rest()); }},
    {"touch", "X Y", "touch a point, measured from the top left of a screen 1080 high",
     [](Call call) { call.driver.TapAt(ReadPoint(call)); }},
    {"drag", "X1 Y1 X2 Y2", "drag one finger", Drag},
    {"pinch", "FACTOR", "spread two fingers by that factor", Pinch},
    {"type", "TEXT", "type on the keyboard",
     [](Call call) { call.driver.Type(call.arguments.Rest()); }},
    {"key", "NAME", "press a key, such as F4 or Backspace",
     [](Call call) { call.driver.Key(call.arguments.Rest()); }},
    {"wait", "SECONDS", "let time pass",
     [](Call call) { call.driver.Wait(call.arguments.Number()); }},
    {"await", "NAME", "let time pass until that control can be touched", Await},
    {"follow", "[STAGE]", "touch whatever the tutorial highlights, up to that stage or to its end", Follow},
    {"ticks", "N", "let N days pass; fails if the game stands paused",
     [](Call call) { call.driver.Ticks(core::TruncateToInt(call.arguments.Number())); }},
    {"suspend", "", "send the app to the background and bring it back",
     [](Call call) { call.driver.Suspend(); }},
    {"relaunch", "", "quit the app and start it again",
     [](Call call) { call.driver.Relaunch(); }},
    {"language", "NAME", "choose English, Spanish or Catalan without opening the settings", ChooseLanguage},
    {"set", "VARIABLE VALUE", "write a shared variable", Set},
    {"control", "SHARE", "set the control of every region, from 0 to 1", SetControl},
    {"print", "NAME", "print a shared variable, or a region's field such as Andes.control",
     [](Call call) { call.out << ValueOf(call, call.arguments.Rest()) << '\n'; }},
    {"expect", "NAME OP VALUE", "compare a variable or a region's field by == != < <= > or >=", Expect},
    {"see", "TEXT", "fail unless a text on screen contains this",
     [](Call call) { Require(call.driver.Sees(call.arguments.Rest()), "it is not on screen"); }},
    {"unseen", "TEXT", "fail if a text on screen contains this",
     [](Call call) { Require(!call.driver.Sees(call.arguments.Rest()), "it is on screen"); }},
    {"blocked", "NAME", "fail if that control can be touched",
     [](Call call) { Require(!call.driver.CanTap(call.arguments.Rest()), "it can be touched"); }},
    {"screen", "", "list the visible texts and the controls that can be touched", ListScreen},
    {"shot", "FILE.png", "take a screenshot",
     [](Call call) { platform::PngFiles::Write(call.driver.Screenshot(), call.arguments.Rest()); }},
    {"look", "NAME", "fail if a text on screen overflows, shows a key or lies covered; with --album, keep a screenshot",
     [](Call call) { call.driver.Look(call.arguments.Rest()); }},
    {"include", "SCRIPT", "run another script, found from this one's folder",
     [](Call call) { RunScript(call.driver, call.folder / call.arguments.Rest(), call.out); }},
};
// clang-format on

}  // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& out, const core::Path& folder) {
  Arguments arguments(line);
  const auto* command = std::ranges::find(commands, arguments.Word(), &Command::name);
  Require(command != std::end(commands), "there is no such command");
  command->run({driver, arguments, out, folder});
  // Asked only after the run, since the command alone knows how many words it takes. Its effect
  // has happened by then: "wait 1 2" waits a second and then fails. Commands that take the whole
  // rest leave nothing to find here.
  Require(arguments.IsEmpty(), "too many words");
}

std::string CommandHelp() {
  std::string help = "Commands:\n";
  for (const Command& command : commands) {
    // Name and parameters are joined first so that the width applies to both: "drag X1 Y1 X2 Y2"
    // has 16 characters and gets 12 spaces.
    help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
  }
  return help + fmt::format("\nA region's fields, after its name and a dot: {}\n", WorldFieldNames());
}

}  // namespace playtest
