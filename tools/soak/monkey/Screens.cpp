/*
 * Tells which of the known screens the player has before them, by walking the object tree from the
 * top and matching object names against a fixed table. The same table is handed out whole, so that
 * a caller can also ask which screens never turned up. Results are pointers into it, which stay
 * valid for the life of the program.
 */
#include "soak/monkey/Screens.hpp"

#include <algorithm>

namespace soak {
namespace {

using enum KnownScreen::Time;

// The second text must equal the object's name exactly, while the first only goes into reports and
// tally names. An entry without a third value keeps the default, MayRun.
constexpr KnownScreen knownScreens[] = {
    {"main menu", "Menu Page"},
    {"overwrite warning", "Overwrite Warning", Stands},
    {"tutorial suggestion", "Tutorial Suggestion", Stands},
    {"settings", "Settings Page", Stands},
    {"save and quit", "Save And Quit Page", Stands},
    {"creation", "Creation", Stands},
    {"map", "Map Layer"},
    {"region panel", "Ledger"},
    {"route builder", "Route Layer", Stands},
    {"laboratory bill", "Add Laboratory Panel", Stands},
    {"laboratory upgrade bill", "Upgrade Laboratory Panel", Stands},
    {"laboratory refund", "Destroy Laboratory Panel", Stands},
    {"route bill", "Add Route Panel", Stands},
    {"reroute bill", "Reroute Panel", Stands},
    {"route refund", "Destroy Route Panel", Stands},
    {"event", "Event Dialog", Stands},
    {"ability bill", "Ability Panel", Stands},
    {"production upgrades", "Production Page", Stands},
    {"management upgrades", "Management Page", Stands},
    {"toast", "Toast"},
    {"notoriety report", "Notoriety Report", Stands},
    {"capture warning", "Capture Warning", Stands},
    {"consent form", "Consent Form", Stands},
    {"advertisement", "House Card", Stands},
    {"frame rate monitor", "Frame Rate Monitor"},
    {"tutorial", "Stage Card"},
    {"tutorial's farewell", "Tutorial Farewell", Stands},
    {"end screen", "End Screen Layer", Stands},
};

// A panel may be put away by sliding off the screen.
bool IsInView(const engine::Object& object) {
  return !object.WorldRect().Intersection(object.Tree().Top().LocalRect()).IsEmpty();
}

// Goes depth first, parents before children. An inactive object hides all that is below it, but
// one that is merely out of view does not, since its children may lie elsewhere.
void CollectScreens(const engine::Object& object, std::vector<const KnownScreen*>& shown) {
  if (!object.IsActive()) {
    return;
  }
  const auto* screen = std::ranges::find(knownScreens, object.name, &KnownScreen::object);
  // Several objects may bear the same name, and a screen is listed once however many of them are
  // in view. Otherwise one command could count it twice.
  if (screen != std::end(knownScreens) && std::ranges::count(shown, screen) == 0 && IsInView(object)) {
    shown.push_back(screen);
  }
  for (const auto& child : object.Children()) {
    CollectScreens(*child, shown);
  }
}

}  // namespace

std::span<const KnownScreen> AllScreens() {
  return knownScreens;
}

std::vector<const KnownScreen*> ShownScreens(const engine::Object& top) {
  std::vector<const KnownScreen*> shown;
  CollectScreens(top, shown);
  return shown;
}

}  // namespace soak
